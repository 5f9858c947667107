# Helpers for the end-to-end tests: a private X server, optionally a real
# window manager on it, the real program, and xdotool to use it from outside,
# as a person would.  Sourced by a test script whose first argument is the
# program to start.
#
# Every user action is sent once; the helpers then wait for what it must
# produce (a window mapped or gone, the focus a window manager gives, a
# title, pixels drawn and still) and fail the test, saying what they saw,
# when it does not come.
# SLOW=N gives every wait N times as long, for a program under valgrind.
# TIPOR3_WM=openbox|xfwm4|mutter|kwin runs the test under that window manager.

set -euo pipefail

PROGRAM=${1:?usage: $0 PROGRAM}
# The places of the program's controls, in twips (CLEAN_BUTTON, KEY_1_1 ...),
# made by the build from the program's own layout.
TIPOR3_E2E_PLACES=${TIPOR3_E2E_PLACES:-$(dirname "$PROGRAM")/../tests/e2e/places.sh}
# shellcheck source=/dev/null
source "$TIPOR3_E2E_PLACES"
WORK=$(mktemp -d)
XVFB_PID=
WM_PID=
BUS_PID=
WESTON_PID=
APP_PID=

cleanup() {
    # A tool that failed half-way may leave keys or buttons held on this
    # test's server, and a held key repeats into whatever opens next.
    if [ -n "$XVFB_PID" ] && [ -n "${DISPLAY:-}" ]; then
        xdotool keyup Shift_L Control_L Alt_L Return space Escape Right Down Tab 2>/dev/null || true
        xdotool mouseup 1 2>/dev/null || true
    fi
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$APP_PID" ] && wait "$APP_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null || true
    stop_xvfb
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() { echo "ok: $*${TIPOR3_WM:+ (under $TIPOR3_WM)}"; }

# poll TENTHS COMMAND...: runs COMMAND every 50 ms until it succeeds, for at
# most TENTHS tenths of a second (times SLOW); fails when it never does.
poll() {
    local tries=$(($1 * 2 * ${SLOW:-1}))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# start_xvfb [WIDTH HEIGHT]: a private X server on a free display, for this
# test alone, with the window manager named by TIPOR3_WM on it.
start_xvfb() {
    local width=${1:-1280} height=${2:-1024}
    exec 3>"$WORK/display"
    # -noreset: without it the server resets whenever its last client leaves,
    # and a program connecting at that moment is refused.
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset -dpi 96 >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 3>&-
    poll 50 test -s "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(head -n1 "$WORK/display")"
    [ -z "${TIPOR3_WM:-}" ] || start_wm "$TIPOR3_WM"
}

stop_xvfb() {
    [ -n "$XVFB_PID" ] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
}

wm_is_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_session_bus: a session bus of this test's own, as a desktop has one.
start_session_bus() {
    local address
    address=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=3 3>"$WORK/bus.pid") \
        || fail "no session bus"
    BUS_PID=$(cat "$WORK/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS=$address
}

# start_wm NAME: starts a window manager, on a session bus as in a desktop
# session, and waits until it manages the screen and answers questions.  A
# manager announces itself before its start is done, and openbox drops the
# frame question a window asks before then: the window would be placed
# without knowing its frame.  So each look asks anew.
start_wm() {
    mkdir -p "$WORK/wm-home"
    [ -n "$BUS_PID" ] || start_session_bus
    # KWin answers no frame question: it is ready once it frames a window.
    local ready=("$X_WM_READY" 0.1)
    case $1 in
        openbox) env HOME="$WORK/wm-home" openbox --sm-disable >"$WORK/wm.log" 2>&1 & ;;
        xfwm4) env HOME="$WORK/wm-home" xfwm4 --compositor=off --sm-client-disable >"$WORK/wm.log" 2>&1 & ;;
        mutter) env HOME="$WORK/wm-home" XDG_RUNTIME_DIR="$WORK" mutter --x11 --replace --sm-disable \
            >"$WORK/wm.log" 2>&1 & ;;
        kwin)
            env HOME="$WORK/wm-home" XDG_RUNTIME_DIR="$WORK" QT_QPA_PLATFORM=xcb kwin_x11 --replace \
                >"$WORK/wm.log" 2>&1 &
            ready=("$X_WM_READY" 0.5 --map)
            ;;
        *) fail "unknown window manager $1" ;;
    esac
    WM_PID=$!
    poll 150 wm_is_running || fail "$1 did not start: $(cat "$WORK/wm.log")"
    poll 150 "${ready[@]}" || fail "$1 frames no window: $(cat "$WORK/wm.log")"
}

# start_weston [--xwayland]: a headless Wayland compositor of this test's
# own, its socket in the test's private runtime folder; with --xwayland, its
# X server becomes DISPLAY.  The headless compositor has no input devices.
start_weston() {
    export XDG_RUNTIME_DIR=$WORK WAYLAND_DISPLAY=tipor3-test
    unset DISPLAY
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
        --debug "$@" >"$WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    poll 100 test -S "$WORK/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$WORK/weston.log")"
    if [ "${1:-}" = --xwayland ]; then
        poll 100 grep -q 'xserver listening on display' "$WORK/weston.log" || fail "weston started no X server"
        DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n1)
        export DISPLAY
    fi
}

# scene_graph: every surface weston shows, one view a line.
scene_graph() { weston-debug scene-graph 2>/dev/null; }

under_wm() { [ -n "${TIPOR3_WM:-}" ]; }

# launch_program [ENV=VALUE ...]: starts the program (under RUN_UNDER, a
# command line, if set), with a home folder of its own.
launch_program() {
    mkdir -p "$WORK/home"
    # The session bus is the test's own or none, never the developer's.
    local bus=(-u DBUS_SESSION_BUS_ADDRESS)
    [ -n "$BUS_PID" ] && bus=()
    env "${bus[@]}" HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share" XDG_CONFIG_HOME="$WORK/home/.config" \
        XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$WORK" "$@" ${RUN_UNDER:-} "$PROGRAM" \
        >"$WORK/program.log" 2>&1 &
    APP_PID=$!
}

# start_program [ENV=VALUE ...]: launches the program and waits for its main
# window to be drawn on the X server.
start_program() {
    launch_program "$@"
    MAIN_WINDOW=$(wait_for_window --class tipor3) || fail "no main window on $DISPLAY: $(cat "$WORK/program.log")"
    wait_for_paint "$MAIN_WINDOW" 20 9
}

# active_window: the window the window manager has made active, in decimal
# as xdotool names windows (0 for none).
active_window() {
    local id
    id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -z "$id" ] || echo $((id))
}
is_active() { [ "$(active_window)" = "$1" ]; }

# wait_for_focus WINDOW: under a window manager, waits until it has made
# active the window the user has just opened from the program.  Until then
# the manager is still passing the focus on, and a click meant for another
# window meets the focus of before: a manager raises the window clicked only
# where that window has lost the focus.  (A program's first window may be
# left without the focus: that is the manager's choice.)
wait_for_focus() {
    under_wm || return 0
    poll 50 is_active "$1" \
        || fail "$TIPOR3_WM did not make window $1 [$(window_title "$1")] active:
$(program_state)"
}

# focus_in_program: whether the window manager has made one of the
# program's shown windows active.
focus_in_program() {
    local active
    active=$(active_window)
    [ -n "$active" ] && is_shown "$active"
}

# wait_for_focus_back: under a window manager, waits until it has handed the
# focus back to one of the program's windows once one of them has gone, as
# it does; a click sent before meets the manager still passing it on.
wait_for_focus_back() {
    under_wm || return 0
    poll 50 focus_in_program || fail "$TIPOR3_WM handed the focus back to none of the program's windows:
$(program_state)"
}

first_window() { xdotool search --onlyvisible "$@" 2>/dev/null | head -n1 | grep .; }

# wait_for_window SEARCH-ARGS...: prints the first visible window that matches.
wait_for_window() { poll 100 first_window "$@" >/dev/null && first_window "$@"; }

# The name of the pointer's shape on the X server now: empty for one of the
# server's own, "left_ptr" for a cursor theme's arrow.
cursor_name() { "$X_CURSOR_NAME"; }
cursor_is() { [ "$(cursor_name)" = "$1" ]; }

window_title() { xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }

title_is() { [ "$(window_title "$1")" = "$2" ]; }

# expect_title WINDOW TEXT: waits for the title to read TEXT.
expect_title() {
    poll 50 title_is "$1" "$2" || fail "title is [$(window_title "$1")], expected [$2]"
}

# window_place WINDOW: where the window's own area (without a frame) lies on
# the screen, as "X,Y".  xdotool's geometry adds the frame once too often
# under a window manager.
window_place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }'
}

# twips_to_pixels TWIPS: the pixels of a length or position in twips.
twips_to_pixels() { echo $((($1 + 7) / 15)); }

# about_place: where the About dialog's client area opens, in pixels: X Y.
about_place() {
    local left top
    read -r left top _ _ <<<"$ABOUT_DIALOG"
    echo "$(twips_to_pixels "$left") $(twips_to_pixels "$top")"
}

# The main window's client area lies below its menu bar, which is the part
# of the window above the client area.
client_top() {
    local _ _ _ client_height
    read -r _ _ _ client_height <<<"$MAIN_CLIENT"
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
    echo $((HEIGHT - $(twips_to_pixels "$client_height")))
}

# click_twips LEFT TOP WIDTH HEIGHT: clicks the middle of a main-window control given in twips.
click_twips() {
    local x=$(((${1} + ${3} / 2) / 15)) y=$(((${2} + ${4} / 2) / 15 + $(client_top)))
    xdotool mousemove --window "$MAIN_WINDOW" "$x" "$y" click 1
}

is_shown() { xdotool search --onlyvisible --class tipor3 2>/dev/null | grep -qx "$1"; }
is_gone() { ! is_shown "$1"; }

# close_window WINDOW: one close request, as the close box sends it (through
# the window manager when there is one), and waits for the window to go and,
# for a window other than the main one, for the focus to come back.
close_window() {
    if under_wm; then
        wmctrl -i -c "$1" || fail "$TIPOR3_WM did not take the close request for $1"
    else
        "${X_CLOSE_WINDOW:?}" "$1" || fail "the close request for $1 did not reach the X server"
    fi
    poll 50 is_gone "$1" || fail "window $1 ($(window_title "$1")) is still shown after one close request"
    [ "$1" = "${MAIN_WINDOW:-}" ] || wait_for_focus_back
}

program_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }

# expect_program_exit: waits for the program to end well.
expect_program_exit() {
    poll 100 program_ended || fail "the program is still running: $(cat "$WORK/program.log")"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq 0 ] || fail "the program exited with status $status: $(cat "$WORK/program.log")"
}

# move_window WINDOW X Y: moves a window as a user's drag does, and waits
# until it is there.
window_at() { [ "$(window_place "$1")" = "$2,$3" ]; }
move_window() {
    if under_wm; then
        # Gravity 1, north-west: X, Y is where the frame goes.
        wmctrl -i -r "$1" -e "1,$2,$3,-1,-1" || fail "$TIPOR3_WM did not take the move of $1"
        local l t
        read -r l _ t _ <<<"$(frame_extents "$1")"
        poll 50 window_at "$1" $(($2 + l)) $(($3 + t)) || fail "window $1 did not move to $2,$3"
    else
        xdotool windowmove --sync "$1" "$2" "$3"
    fi
}

# frame_extents WINDOW: the frame the window manager draws, "LEFT RIGHT TOP BOTTOM".
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}

# centred_with_frame WINDOW [PIXELS]: whether the window with its frame lies
# in the middle of the work area, give or take a pixel (or PIXELS / 2).
centred_with_frame() {
    local slack=${2:-2} left right top bottom place area_width area_height WIDTH HEIGHT
    read -r left right top bottom <<<"$(frame_extents "$1")"
    [ -n "$bottom" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$1")"
    place=$(window_place "$1")
    read -r _ _ area_width area_height _ <<<"$(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d ,)"
    if [ -z "$area_height" ]; then
        # KWin names no work area where no panel takes space: it is the screen.
        read -r area_width area_height <<<"$(xwininfo -root | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }')"
    fi
    local dx=$((2 * (${place%,*} - left) + WIDTH + left + right - area_width))
    local dy=$((2 * (${place#*,} - top) + HEIGHT + top + bottom - area_height))
    ((dx >= -slack && dx <= slack && dy >= -slack && dy <= slack))
}

# expect_centred_with_frame WINDOW [PIXELS]: waits for the framed window to be centred.
expect_centred_with_frame() {
    poll 20 centred_with_frame "$1" "${2:-2}" || fail "the window $(xdotool getwindowgeometry "$1" | tr '\n' ' ') with the frame [$(frame_extents "$1")] is not centred in the work area [$(xprop -root _NET_WORKAREA)]"
}

# stacked_above A B: whether the window manager stacks window A above B.
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x')
    local a b
    a=$(grep -n "^$(printf '0x%x' "$1")$" <<<"$order" | cut -d: -f1)
    b=$(grep -n "^$(printf '0x%x' "$2")$" <<<"$order" | cut -d: -f1)
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}

# The program's open menus: its windows that bypass the window manager,
# each printed with its place ("ID X Y").
menu_windows() {
    local w
    for w in $(xdotool search --onlyvisible --class tipor3 2>/dev/null); do
        xwininfo -id "$w" | grep -q 'Override Redirect State: yes' || continue
        echo "$w $(window_place "$w")"
    done
    return 0
}

# program_state: what a miss leaves to go on: the program's shown windows,
# the pointer, the window manager's active window and stacking, and what
# each of the program's threads is doing.
program_state() {
    local w t
    for w in $(xdotool search --onlyvisible --class tipor3 2>/dev/null); do
        echo "window $w [$(window_title "$w")] at $(window_place "$w")$(xwininfo -id "$w" | grep -q 'Override Redirect State: yes' && echo ', bypassing the window manager')"
    done
    echo "pointer: $(xdotool getmouselocation 2>&1)"
    if under_wm; then
        echo "active window: $(active_window); stacking: $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //')"
    fi
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        for t in /proc/"$APP_PID"/task/*; do
            echo "thread $(cat "$t/comm" 2>/dev/null): state $(awk '{ print $3 }' "$t/stat" 2>/dev/null), waiting in $(cat "$t/wchan" 2>/dev/null)"
        done
    else
        echo "the program has ended: $(tail -n 20 "$WORK/program.log")"
    fi
}

menu_is_open() { [ -n "$(menu_windows)" ]; }
no_menu_is_open() { [ -z "$(menu_windows)" ]; }
menu_other_than() { local now; now=$(menu_windows); [ -n "$now" ] && [ "$now" != "$1" ]; }

wait_for_no_menu() { poll 50 no_menu_is_open || fail "a menu is still open: $(menu_windows)"; }

# open_help_item INDEX: picks the INDEX-th item of the Help menu (0 "What a...?",
# 1 "Proga", 2 "About") with the mouse and the keyboard, as a user does:
# a click on the menu bar opens "Main Menu", Right goes on to "Help".
open_help_item() {
    wait_for_no_menu
    xdotool mousemove --window "$MAIN_WINDOW" 20 9 click 1
    poll 50 menu_is_open || fail "a click on the menu bar opened no menu:
$(program_state)"
    local main_menu
    main_menu=$(menu_windows)
    xdotool key Right
    poll 50 menu_other_than "$main_menu" || fail "Right did not open the Help menu: $(menu_windows)"
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
    wait_for_no_menu
}

# click_in WINDOW LEFT TOP WIDTH HEIGHT: clicks the middle of a control of a
# window without menu bar, given in twips, once the window has drawn it.
click_in() {
    local x=$(((${2} + ${4} / 2) / 15)) y=$(((${3} + ${5} / 2) / 15))
    wait_for_paint "$1" "$x" "$y"
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# pixel WINDOW X Y: the colour a window shows at X, Y, as #RRGGBB.
pixel() {
    import -window "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n1
}

pixel_is() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; }
pixel_is_not() { local p; p=$(pixel "$1" "$2" "$3"); [ -n "$p" ] && [ "$p" != "$4" ]; }

# wait_for_paint WINDOW X Y: waits until the window has drawn the pixel at X, Y;
# a freshly mapped window shows the black of the bare X server there.
wait_for_paint() { poll 50 pixel_is_not "$1" "$2" "$3" "#000000" || fail "window $1 shows nothing at $2,$3"; }

# expect_pixel WINDOW X Y COLOUR WHAT: waits for the window to show COLOUR at X, Y.
expect_pixel() {
    poll 50 pixel_is "$1" "$2" "$3" "$4" || fail "$5: $(pixel "$1" "$2" "$3") at $2,$3, expected $4"
}

# A panel open over the keys hides the green of the key Я; the point lies
# inside the key's edge, clear of its letter.
key_green_at_ya() {
    local left top
    read -r left top _ _ <<<"$KEY_3_1"
    pixel_is "$MAIN_WINDOW" $(($(twips_to_pixels "$left") + 4)) $(($(twips_to_pixels "$top") + 4 + $(client_top))) "#C0FFC0"
}
panel_over_keys() { ! key_green_at_ya; }
expect_panel_over_keys() { poll 50 panel_over_keys || fail "$1: no panel covers the keys"; }
expect_keys_uncovered() { poll 50 key_green_at_ya || fail "$1: the keys are still covered"; }

# Windows are found by their titles as the X server holds them; xdotool's own
# search by name gives up on a window whose title is empty.

# titled_windows REGEX [--all]: the program's shown windows (or all its
# windows, hidden ones too) whose title matches.
titled_windows() {
    local w visible=--onlyvisible
    [ "${2:-}" = --all ] && visible=
    for w in $(xdotool search $visible --class tipor3 2>/dev/null); do
        window_title "$w" | grep -Eq -- "$1" && echo "$w"
    done
    return 0
}

first_titled() { titled_windows "$1" | head -n1 | grep .; }

# wait_for_titled REGEX: prints the first shown window whose title matches,
# once a window manager has made it active.
wait_for_titled() {
    local window
    poll 100 first_titled "$1" >/dev/null || return 1
    window=$(first_titled "$1")
    wait_for_focus "$window"
    echo "$window"
}

none_titled() { [ -z "$(titled_windows "$1")" ]; }

# expect_untitled REGEX: waits for no shown window to match, and for a
# window manager to give the program's windows the focus back.
expect_untitled() {
    poll 50 none_titled "$1" || fail "a window titled [$1] is still shown"
    wait_for_focus_back
}

# still_image FILE WINDOW [IMPORT-OPTION...]: saves what the window shows
# (cropped as the options say) once two looks in a row see the same pixels.
grab_is_still() {
    local file=$1 window=$2
    shift 2
    import -window "$window" "$@" "$WORK/still-b.png"
    same_image "$WORK/still-a.png" "$WORK/still-b.png" && return 0
    mv "$WORK/still-b.png" "$WORK/still-a.png"
    return 1
}
still_image() {
    local file=$1 window=$2
    shift 2
    import -window "$window" "$@" "$WORK/still-a.png"
    poll 50 grab_is_still "$file" "$window" "$@" || fail "window $window never stopped changing"
    mv "$WORK/still-b.png" "$file"
}

# client_image FILE LEFT TOP WIDTH HEIGHT: saves what the main window shows of
# a part of its client area, given in pixels, once it is still.
client_image() {
    local top
    top=$(client_top)
    still_image "$1" "$MAIN_WINDOW" -crop "${4}x${5}+${2}+$((top + ${3}))" +repage
}

# key_image FILE: saves what the main window shows of the key Й.
key_image() { client_image "$1" 32 56 41 41; }

# text_image FILE: saves the start of the composed text, under "Вы написали:".
text_image() { client_image "$1" 8 336 200 33; }

# same_image A B: whether two pictures have the same pixels.
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# looks_alike A B: whether two pictures of a window show the same layout,
# colours and texts, while a glyph's edges may be rasterised differently (a
# font or hinting update in a Debian point release moves them by a pixel and
# changes their grey levels).  It prints what differs.
#  - Texts and places: every pixel of each picture lies within the colour
#    range of the other's 3x3 neighbourhood, give or take 20%.  A changed
#    letter or a control moved by two pixels leaves hundreds outside.
#  - Colours: every colour that fills 1000 pixels or more of one picture
#    fills the same area of the other, give or take 10%.  A background or key
#    colour changed by a few levels fails here.
pixels_outside_envelope() {
    convert "$1" -morphology Dilate Square:1 "$WORK/envelope-max.png"
    convert "$1" -morphology Erode Square:1 "$WORK/envelope-min.png"
    local above below
    above=$(convert "$2" "$WORK/envelope-max.png" -compose Minus_Src -composite -separate \
        -evaluate-sequence max -threshold 20% -format "%[fx:round(mean*w*h)]" info:)
    below=$(convert "$WORK/envelope-min.png" "$2" -compose Minus_Src -composite -separate \
        -evaluate-sequence max -threshold 20% -format "%[fx:round(mean*w*h)]" info:)
    echo $((above + below))
}
colour_areas() { convert "$1" -format %c histogram:info:- | awk '{ sub(":", "", $1); print $3, $1 }'; }
looks_alike() {
    if [ "$(identify -format %wx%h "$1")" != "$(identify -format %wx%h "$2")" ]; then
        echo "sizes differ: $(identify -format %wx%h "$1") and $(identify -format %wx%h "$2")"
        return 1
    fi
    local outside
    outside=$(($(pixels_outside_envelope "$1" "$2") + $(pixels_outside_envelope "$2" "$1")))
    if [ "$outside" -gt 10 ]; then
        echo "$outside pixels show other texts or places"
        return 1
    fi
    local areas
    areas=$(awk 'FNR == NR { a[$1] = $2; next } { b[$1] = $2 }
        END {
            for (c in a) if (a[c] >= 1000 && (b[c] < a[c] * 0.9 || b[c] > a[c] * 1.1)) print c, a[c], "->", b[c] + 0
            for (c in b) if (b[c] >= 1000 && !(c in a)) print c, 0, "->", b[c]
        }' <(colour_areas "$1") <(colour_areas "$2"))
    if [ -n "$areas" ]; then
        echo "colour areas differ: $areas"
        return 1
    fi
}

# colour_dialog_answer TITLE-REGEX KEY: clicks ИЗМЕНИТЬ on the open colour
# panel, answers the colour dialog it opens with KEY and waits for it to go.
colour_dialog_answer() {
    local chooser
    click_twips $CHANGE_COLOUR_BUTTON    # ИЗМЕНИТЬ
    chooser=$(wait_for_titled "$1") || fail "ИЗМЕНИТЬ opened no colour dialog: $(program_state)"
    xdotool windowfocus --sync "$chooser" key "$2"
    expect_untitled "$1"
}

# compose: clicks Й, the space key and Я, as a user does, and waits for the title.
compose() {
    click_twips $KEY_1_1    # Й
    expect_title "$MAIN_WINDOW" "q"
    click_twips $KEY_4_3    # space
    expect_title "$MAIN_WINDOW" "q  "
    click_twips $KEY_3_1    # Я
    expect_title "$MAIN_WINDOW" "q  z"
}

# reference_images: saves key-with-font.png and text-with-font.png in WORK,
# how the program beside its font shows the key Й and the text compose() makes.
reference_images() {
    start_program
    compose
    key_image "$WORK/key-with-font.png"
    text_image "$WORK/text-with-font.png"
    close_window "$MAIN_WINDOW"
    expect_program_exit
}

# program_alone: copies the program into a folder of its own, with no font
# beside it, and prints the copy's path.
program_alone() {
    mkdir -p "$WORK/alone"
    cp "$PROGRAM" "$WORK/alone/tipor3"
    echo "$WORK/alone/tipor3"
}
