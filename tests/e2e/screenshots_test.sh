#!/usr/bin/env bash
# The README's pictures are what the program shows today.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"
root=$(cd "$(dirname "$TIPOR3_E2E_LIB")/../.." && pwd)

"$root/scripts/screenshots.sh" "$PROGRAM" "$WORK/pictures" >/dev/null
for picture in main-window colour-panel; do
    difference=$(looks_alike "$root/docs/$picture.png" "$WORK/pictures/$picture.png") \
        || fail "docs/$picture.png no longer shows the program ($difference): run scripts/screenshots.sh"
done
pass "the README's pictures match the program"
