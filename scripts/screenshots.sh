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
for key in "$KEY_2_5" "$KEY_2_6" "$KEY_3_5" "$KEY_2_3" "$KEY_1_5" "$KEY_3_6"; do
    # shellcheck disable=SC2086 # a key's place
    click_twips $key
done
expect_title "$MAIN_WINDOW" "ghbdtn"
xdotool mousemove --window "$MAIN_WINDOW" 630 510   # out of the way
still_image "$out/main-window.png" "$MAIN_WINDOW"

click_twips $COLOUR_BUTTON    # COLOR
expect_panel_over_keys "COLOR"
xdotool mousemove --window "$MAIN_WINDOW" 630 510
still_image "$out/colour-panel.png" "$MAIN_WINDOW"
close_window "$MAIN_WINDOW"
expect_program_exit
echo "wrote $out/main-window.png and $out/colour-panel.png"
