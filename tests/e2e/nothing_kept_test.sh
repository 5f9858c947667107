#!/usr/bin/env bash
# A whole run in a fresh home folder (compose, pick a colour and add it to the
# colour dialog's custom colours, close) leaves nothing there but caches:
# under a window manager with the session's bus, and on a bare X server with
# no bus, where none may be started for the program (that would leave its
# address in the home folder and a daemon running).
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
start_program
compose
click_twips $COLOUR_BUTTON    # COLOR
expect_panel_over_keys "COLOR"
click_twips $CHANGE_COLOUR_BUTTON    # ИЗМЕНИТЬ
chooser=$(wait_for_titled '^Select Color$') || fail "ИЗМЕНИТЬ opened no colour dialog"
xdotool windowfocus --sync "$chooser"
still_image "$WORK/chooser-before.png" "$chooser"
xdotool key alt+a    # Add to Custom Colors
chooser_changed() { still_image "$WORK/chooser-after.png" "$chooser"; ! same_image "$WORK/chooser-before.png" "$WORK/chooser-after.png"; }
poll 50 chooser_changed || fail "Add to Custom Colors changed nothing in the colour dialog"
xdotool key Return   # OK
expect_untitled '^Select Color$'
# The chooser starts from black, the colour it holds before the first choice.
expect_pixel "$MAIN_WINDOW" 4 $(($(client_top) + 50)) "#000000" "the background after OK"
pass "a colour is chosen and added to the custom colours"

close_window "$MAIN_WINDOW"
expect_program_exit
# dbus-launch, which starts a bus where there is none, owns a selection of
# that name on the X server it serves: this test's own.
xlsatoms | grep -q _DBUS_SESSION_BUS_SELECTION && fail "a session bus was started for the program"
left=$(cd "$WORK/home" && find . -mindepth 1 -not -path './.cache' -not -path './.cache/*' -type f)
[ -z "$left" ] || fail "the run left files in the home folder: $left"
[ -s "$WORK/program.log" ] && fail "the program printed: $(cat "$WORK/program.log")"
pass "nothing is left in the home folder but caches, and nothing was printed"
