#!/usr/bin/env bash
# Two monitors side by side on one X server, the primary one on the right:
# the main window opens centred on the monitor with the pointer, and About
# at its place on the same monitor.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"

start_xvfb 2560 1024
output=$(xrandr --query | awk '/ connected/ { print $1; exit }')
[ -n "$output" ] || fail "the X server names no output: $(xrandr --query)"
xrandr --setmonitor left 1280/339x1024/271+0+0 none
xrandr --setmonitor '*right' 1280/339x1024/271+1280+0 "$output"
xrandr --listactivemonitors | grep -q '\*right' || fail "the right monitor is not the primary: $(xrandr --listactivemonitors)"
# The pointer on the left monitor, then on the primary: the main window's
# middle, with the frame the window manager draws (none on a bare server),
# lies in the middle of that monitor, and About opens at its place there
# though the pointer has moved to the other one meanwhile.
for monitor in 0 1280; do
    xdotool mousemove $((monitor + 400)) 500
    start_program
    read -r left right top bottom <<<"$(frame_extents "$MAIN_WINDOW")"
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
    place=$(window_place "$MAIN_WINDOW")
    middle_x=$((${place%,*} - ${left:-0} + (WIDTH + ${left:-0} + ${right:-0}) / 2))
    middle_y=$((${place#*,} - ${top:-0} + (HEIGHT + ${top:-0} + ${bottom:-0}) / 2))
    ((middle_x >= monitor + 639 && middle_x <= monitor + 641 && middle_y >= 511 && middle_y <= 513)) \
        || fail "the main window's middle is at $middle_x,$middle_y, not the middle of the monitor at $monitor"
    xdotool mousemove $((2560 - monitor - 400)) 500
    open_help_item 2   # About
    about=$(wait_for_titled '^About Tipor3$') || fail "About shows no window titled About Tipor3"
    read -r x y <<<"$(about_place)"
    window_at "$about" $((monitor + x)) "$y" \
        || fail "About opened at $(window_place "$about"), not at $((monitor + x)),$y on the main window's monitor"
    close_window "$MAIN_WINDOW"
    expect_program_exit
done
pass "the main window opens centred on the monitor with the pointer, the primary or not, and About on the main window's"
