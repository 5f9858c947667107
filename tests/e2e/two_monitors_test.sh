#!/usr/bin/env bash
# Two monitors side by side on one X server, the primary one on the right:
# the main window opens centred on the monitor with the pointer, About at
# its place on the same monitor, and the usage-help window wholly on it.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb 2560 1024
output=$(xrandr --query | awk '/ connected/ { print $1; exit }')
[ -n "$output" ] || fail "the X server names no output: $(xrandr --query)"
xrandr --setmonitor left 1280/339x1024/271+0+0 none
xrandr --setmonitor '*right' 1280/339x1024/271+1280+0 "$output"
xrandr --listactivemonitors | grep -q '\*right' || fail "the right monitor is not the primary: $(xrandr --listactivemonitors)"

# main_window_middle: the middle of the main window with the frame the window
# manager draws, once the manager has told the frame (none on a bare server).
main_window_middle() {
    local left right top bottom place WIDTH HEIGHT
    read -r left right top bottom <<<"$(frame_extents "$MAIN_WINDOW")"
    if under_wm && [ -z "$bottom" ]; then
        return 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
    place=$(window_place "$MAIN_WINDOW")
    echo "$((${place%,*} - ${left:-0} + (WIDTH + ${left:-0} + ${right:-0}) / 2)) $((${place#*,} - ${top:-0} + (HEIGHT + ${top:-0} + ${bottom:-0}) / 2))"
}
# centred_on MONITOR-LEFT: whether that middle is the middle of the monitor.
centred_on() {
    local x y
    read -r x y <<<"$(main_window_middle)" || return 1
    [ -n "$y" ] && ((x >= $1 + 639 && x <= $1 + 641 && y >= 511 && y <= 513))
}
# wholly_on MONITOR-LEFT WINDOW: whether the window and its frame lie on that monitor.
wholly_on() {
    local left right top bottom place WIDTH HEIGHT x
    read -r left right top bottom <<<"$(frame_extents "$2")"
    if under_wm && [ -z "$bottom" ]; then
        return 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$2")"
    place=$(window_place "$2")
    x=${place%,*}
    ((x - ${left:-0} >= $1 && x + WIDTH + ${right:-0} <= $1 + 1280))
}
# The pointer on the left monitor, then on the primary: the main window's
# middle, with the frame the window manager draws (none on a bare server),
# lies in the middle of that monitor, and About opens at its place there
# though the pointer has moved to the other one meanwhile.
for monitor in 0 1280; do
    xdotool mousemove $((monitor + 400)) 500
    start_program
    poll 20 centred_on "$monitor" \
        || fail "the main window's middle is at $(main_window_middle), not the middle of the monitor at $monitor"
    xdotool mousemove $((2560 - monitor - 400)) 500
    open_help_item 2   # About
    about=$(wait_for_titled '^About Tipor3$') || fail "About shows no window titled About Tipor3"
    read -r x y <<<"$(about_place)"
    window_at "$about" $((monitor + x)) "$y" \
        || fail "About opened at $(window_place "$about"), not at $((monitor + x)),$y on the main window's monitor"
    close_window "$about"
    open_help_item 1   # Proga
    help=$(wait_for_titled '^HELP!!!$') || fail "Proga shows no window titled HELP!!!"
    poll 50 wholly_on "$monitor" "$help" \
        || fail "the usage-help window lies at $(window_place "$help") (frame $(frame_extents "$help")), not wholly on the main window's monitor at $monitor"
    close_window "$MAIN_WINDOW"
    expect_program_exit
done
pass "the main window opens centred on the monitor with the pointer, the primary or not, and About and the" \
    "usage-help window on the main window's"
