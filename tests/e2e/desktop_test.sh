#!/usr/bin/env bash
# What a user sees of the program's windows under a real window manager:
# places, frame buttons, taskbar entries, stacking and the close box.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"
under_wm || fail "this test runs under a window manager (TIPOR3_WM)"

start_xvfb
start_program

expect_centred_with_frame "$MAIN_WINDOW"
pass "the main window is centred with its frame"

actions=$(xprop -id "$MAIN_WINDOW" _NET_WM_ALLOWED_ACTIONS)
for action in MINIMIZE CLOSE MOVE; do
    grep -q "_NET_WM_ACTION_$action" <<<"$actions" || fail "the main window cannot $action: $actions"
done
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    grep -q "_NET_WM_ACTION_$action" <<<"$actions" && fail "the main window offers $action: $actions"
done
xprop -id "$MAIN_WINDOW" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the main window has no taskbar entry"
pass "the main window offers minimise and close, not maximise or resize, and has a taskbar entry"

# The usage-help window comes back where the user left it.
open_help_item 1   # Proga
help=$(wait_for_titled '^HELP!!!$') || fail "Proga shows no window titled HELP!!!"
xprop -id "$help" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "the usage-help window has no taskbar entry"
grep -q _NET_WM_ACTION_MAXIMIZE_HORZ <<<"$(xprop -id "$help" _NET_WM_ALLOWED_ACTIONS)" \
    || fail "the usage-help window cannot be maximised"
# A place the whole window fits in: a window manager may pull a window that
# would stick out back onto the screen when it is shown.
move_window "$help" 560 600
left_at=$(window_place "$help")
click_in "$help" $USAGE_HELP_OK_BUTTON   # OK
expect_untitled '^HELP!!!$'
open_help_item 1
again=$(wait_for_titled '^HELP!!!$') || fail "the second Proga shows nothing"
[ "$again" = "$help" ] || fail "the second Proga made a new window"
window_at "$help" "${left_at%,*}" "${left_at#*,}" \
    || fail "the usage-help window came back at $(window_place "$help"), not $left_at"
pass "OK and Proga bring the usage-help window back where the user left it"

# The About dialog: its fixed place, no taskbar entry, and no hold over the main window.
open_help_item 2   # About
about=$(wait_for_titled '^About Tipor3$') || fail "About shows no window titled About Tipor3"
window_at "$about" $(about_place) || fail "the About dialog opened at $(window_place "$about")"
xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the About dialog has a taskbar entry"
actions=$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "the About dialog cannot be closed: $actions"
grep -Eq "_NET_WM_ACTION_(MAXIMIZE_HORZ|RESIZE)" <<<"$actions" && fail "the About dialog can be resized: $actions"
# Its frame has a close box and no minimise or maximise box (the Motif
# decorations the window asks for).  openbox and KWin offer minimise for
# every normal window whatever it asks for; xfwm4 and mutter follow the window.
read -r _ _ decorations _ <<<"$(xprop -id "$about" _MOTIF_WM_HINTS | sed 's/.* = //; s/,//g')"
(((decorations & 0x61) == 0)) || fail "the About dialog asks for more boxes than close: decorations $decorations"
case $TIPOR3_WM in
    openbox | kwin) ;;
    *) grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" && fail "the About dialog can be minimised: $actions" ;;
esac
poll 50 stacked_above "$about" "$MAIN_WINDOW" || fail "the About dialog opened below the main window"
# A click on a part of the main window that the dialog and the usage-help
# window leave free: the right margin beside the first row of keys.
xdotool mousemove --window "$MAIN_WINDOW" 620 100 click 1
poll 50 stacked_above "$MAIN_WINDOW" "$about" \
    || fail "a click on the main window left the About dialog above it: $(program_state)"
pass "About opens at its place without a taskbar entry, and a click brings the main window above it"

# Where the manager lets the user minimise the dialog, which has no taskbar
# entry to bring it back, About brings it back, shown and above.
if grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions"; then
    iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
    shown_normally() { xprop -id "$1" WM_STATE | grep -q 'window state: Normal'; }
    xdotool windowminimize "$about"
    poll 50 iconic "$about" || fail "$TIPOR3_WM did not minimise the About dialog"
    open_help_item 2   # About
    poll 50 shown_normally "$about" || fail "About left the minimised dialog minimised"
    poll 50 stacked_above "$about" "$MAIN_WINDOW" || fail "the About dialog came back below the main window"
    [ "$(titled_windows '^About Tipor3$' --all | wc -l)" -eq 1 ] || fail "About made a second dialog"
    pass "About brings the minimised dialog back, above the main window"
fi

close_window "$MAIN_WINDOW"
expect_program_exit
pass "one close request from $TIPOR3_WM ends the program with both windows open"
