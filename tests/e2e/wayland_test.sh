#!/usr/bin/env bash
# Tipor3 in a Wayland compositor: TIPOR3_WM=weston-xwayland runs weston with
# XWayland, TIPOR3_WM=weston without.
source "${TIPOR3_E2E_LIB:-$(dirname "$0")/lib.sh}"

caption="tIPOR 3.0 BY MIRNEL"
native_toplevel="role xdg_toplevel.* top-level window '$caption' of org.tipor3.Tipor3"
shows_native_window() { scene_graph | grep -q "$native_toplevel"; }

case ${TIPOR3_WM:-} in
    weston-xwayland)
        # Where an X server is at hand the program speaks X11, through which
        # it places its own windows.
        start_weston --xwayland
        launch_program
        MAIN_WINDOW=$(wait_for_window --class tipor3) || fail "no X11 window on $DISPLAY: $(cat "$WORK/program.log")"
        title_is "$MAIN_WINDOW" "$caption" || fail "the X11 window is titled [$(window_title "$MAIN_WINDOW")]"
        wait_for_paint "$MAIN_WINDOW" 20 9
        shows_native_window && fail "the program also made a Wayland window of its own"
        # It asks for the middle of the screen as its place, with the frame
        # the compositor reports; weston's desktop shell places X11 windows
        # itself, so the place it asks for is what can be seen from outside.
        eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
        hints=$(xprop -id "$MAIN_WINDOW" WM_NORMAL_HINTS)
        read -r left right top bottom <<<"$(frame_extents "$MAIN_WINDOW")"
        x=$(((1280 - WIDTH - ${left:-0} - ${right:-0}) / 2 + ${left:-0}))
        y=$(((1024 - HEIGHT - ${top:-0} - ${bottom:-0}) / 2 + ${top:-0}))
        grep -Eq "user specified location: ($x|$((x + 1))), ($y|$((y + 1)))" <<<"$hints" \
            || fail "the main window asks for no place in the middle ($x, $y): $hints"
        pass "with XWayland, the program runs through X11 and asks for its place"
        ;;
    weston)
        start_weston
        launch_program
        poll 100 shows_native_window || fail "no Wayland window titled $caption: $(scene_graph)"
        ;;
    *) fail "this test runs under TIPOR3_WM=weston or weston-xwayland" ;;
esac

program_ended && fail "the program ended: $(cat "$WORK/program.log")"
[ -s "$WORK/program.log" ] && fail "the program printed: $(cat "$WORK/program.log")"
pass "the main window is up with its caption, and the program printed nothing"
