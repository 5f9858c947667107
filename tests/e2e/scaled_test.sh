#!/usr/bin/env bash
# On a screen the desktop scales to 2x (Xft.dpi 192), the main window is
# twice its size and centred with the frame the window manager draws, which
# the manager tells in the screen's pixels.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"
under_wm || fail "this test runs under a window manager (TIPOR3_WM)"

start_xvfb 2560 1600
echo "Xft.dpi: 192" | xrdb -merge
start_program

eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
read -r _ _ client_width _ <<<"$MAIN_CLIENT"
[ "$WIDTH" -eq $((2 * $(twips_to_pixels "$client_width"))) ] || fail "the main window is $WIDTH pixels wide at 2x"
expect_centred_with_frame "$MAIN_WINDOW"
pass "at 2x the main window is twice as wide and centred with its frame"

close_window "$MAIN_WINDOW"
expect_program_exit
