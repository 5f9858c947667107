#!/usr/bin/env bash
# Opens the usage-help window and the About dialog from the Help menu and
# puts them away again, watching the windows on the X server.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb
start_program

open_help_item 1   # Proga
help=$(wait_for_titled '^HELP!!!$') || fail "Proga shows no window titled HELP!!!"
pass "Proga opens HELP!!!"

click_in "$help" $USAGE_HELP_OK_BUTTON   # OK
expect_untitled '^HELP!!!$'
titled_windows '^HELP!!!$' --all | grep -qx "$help" || fail "OK destroyed the usage-help window"
open_help_item 1
again=$(wait_for_titled '^HELP!!!$') || fail "the second Proga shows nothing"
[ "$again" = "$help" ] || fail "the second Proga made a new window"
pass "OK hides the usage-help window and Proga shows the same one again"

close_window "$help"
expect_untitled '^HELP!!!$'
[ -n "$(titled_windows '^HELP!!!$' --all)" ] && fail "the close box left the usage-help window behind"
open_help_item 1
fresh=$(wait_for_titled '^HELP!!!$') || fail "Proga after the close box shows nothing"
[ "$fresh" != "$help" ] || fail "Proga after the close box showed the old window"
pass "the close box destroys the usage-help window and Proga creates a fresh one"
click_in "$fresh" $USAGE_HELP_OK_BUTTON   # OK
expect_untitled '^HELP!!!$'

open_help_item 2   # About
about=$(wait_for_titled '^About Tipor3$') || fail "About shows no window titled About Tipor3"
xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the About dialog would get a taskbar button"
window_at "$about" $(about_place) || fail "the About dialog opened at $(window_place "$about")"
pass "About opens About Tipor3 at its place, without a taskbar button"

# Its fixed place covers the main window's menu bar; move it aside, as a user would.
move_window "$about" 700 0

open_help_item 2
# The program handles its events in order: once the Proga that follows is
# seen, the second About has run.
open_help_item 1
wait_for_titled '^HELP!!!$' >/dev/null || fail "Proga after the second About shows nothing"
[ "$(titled_windows '^About Tipor3$' --all | wc -l)" -eq 1 ] || fail "About twice made more than one dialog"
pass "About twice leaves one dialog"

click_in "$about" $ABOUT_OK_BUTTON   # OK
expect_untitled '^About Tipor3$'
[ -n "$(titled_windows '^About Tipor3$' --all)" ] && fail "OK left the About dialog behind"
open_help_item 2
reopened=$(wait_for_titled '^About Tipor3$') || fail "About after OK shows nothing"
xprop -id "$reopened" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the new About dialog would get a taskbar button"
pass "OK destroys the About dialog and About creates it again"

close_window "$MAIN_WINDOW"
expect_program_exit
pass "closing the main window ends the program with both windows open"
