#!/usr/bin/env bash
# Takes the README's pictures from the real program under Xvfb, so that they
# always show what a user sees.
#   scripts/screenshots.sh [PROGRAM [OUTPUT-FOLDER]]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build/bin/tipor3}
out=${2:-$root/docs}
[ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }

# The same fonts everywhere: Debian's DejaVu and Liberation, and the program's own.
export FONTCONFIG_FILE=${FONTCONFIG_FILE:-$(dirname "$program")/../tests/fonts.conf}
[ -f "$FONTCONFIG_FILE" ] || { echo "no $FONTCONFIG_FILE; build with tests" >&2; exit 1; }
export X_CLOSE_WINDOW=${X_CLOSE_WINDOW:-$(dirname "$program")/x_close_window}
source "$root/tests/e2e/lib.sh" "$program"
mkdir -p "$out"

start_xvfb
start_program
# привет: П Р И В Е Т
for key in "3840 1560" "4560 1560" "4200 2280" "2400 1560" "3360 840" "4920 2280"; do
    # shellcheck disable=SC2086 # a key's left and top
    click_twips $key 615 615
done
expect_title "$MAIN_WINDOW" "ghbdtn"
xdotool mousemove --window "$MAIN_WINDOW" 630 510   # out of the way
still_image "$out/main-window.png" "$MAIN_WINDOW"

click_twips 4920 3720 4215 465   # COLOR
expect_panel_over_keys "COLOR"
xdotool mousemove --window "$MAIN_WINDOW" 630 510
still_image "$out/colour-panel.png" "$MAIN_WINDOW"
close_window "$MAIN_WINDOW"
expect_program_exit
echo "wrote $out/main-window.png and $out/colour-panel.png"
