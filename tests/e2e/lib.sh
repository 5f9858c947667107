# Helpers for the end-to-end tests: a private X server, the real program,
# and xdotool to use it from outside, as a person would.
# Sourced by a test script whose first argument is the program to start.
# SLOW=N gives every wait N times as long, for a program under valgrind.

set -euo pipefail

PROGRAM=${1:?usage: $0 PROGRAM}
WORK=$(mktemp -d)
XVFB_PID=
APP_PID=

cleanup() {
    # Keys held down when a window vanished stay held in Xvfb otherwise.
    [ -n "${DISPLAY:-}" ] && xdotool keyup shift ctrl alt Return space 2>/dev/null || true
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$APP_PID" ] && wait "$APP_PID" 2>/dev/null || true
    stop_xvfb
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() { echo "ok: $*"; }

# start_xvfb [WIDTH HEIGHT]: a private X server on a free display, for this test alone.
start_xvfb() {
    local width=${1:-1280} height=${2:-1024}
    exec 3>"$WORK/display"
    # -noreset: without it the server resets whenever its last client leaves,
    # and a program connecting at that moment is refused.
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset -dpi 96 >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.05
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(head -n1 "$WORK/display")"
}

stop_xvfb() {
    [ -n "$XVFB_PID" ] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
}

# start_program [ENV=VALUE ...]: starts the program (under RUN_UNDER, a
# command line, if set), with a home folder of its own, and waits for its
# main window.
start_program() {
    mkdir -p "$WORK/home"
    env HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share" XDG_CONFIG_HOME="$WORK/home/.config" \
        XDG_RUNTIME_DIR="$WORK" "$@" ${RUN_UNDER:-} "$PROGRAM" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    MAIN_WINDOW=$(wait_for_window --class tipor3) || fail "no main window on $DISPLAY: $(cat "$WORK/program.log")"
    wait_for_paint "$MAIN_WINDOW" 20 9
}

# wait_for_window SEARCH-ARGS...: prints the first visible window that matches,
# waiting up to ten seconds.
wait_for_window() {
    local id
    for _ in $(seq $((200 * ${SLOW:-1}))); do
        id=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

window_title() { xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }

# expect_title WINDOW TEXT: waits up to five seconds for the title to read TEXT.
expect_title() {
    local title
    for _ in $(seq $((100 * ${SLOW:-1}))); do
        title=$(window_title "$1")
        [ "$title" = "$2" ] && return 0
        sleep 0.05
    done
    fail "title is [$title], expected [$2]"
}

# The main window's client area lies below its menu bar, which is the part
# of the window above the 502 pixels of the client area.
client_top() {
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
    echo $((HEIGHT - 502))
}

# click_twips LEFT TOP WIDTH HEIGHT: clicks the middle of a control given in twips.
click_twips() {
    local x=$(((${1} + ${3} / 2) / 15)) y=$(((${2} + ${4} / 2) / 15 + $(client_top)))
    xdotool mousemove --window "$MAIN_WINDOW" "$x" "$y" click 1
}

# close_window WINDOW: what the close box does.  Now and then, mostly on a
# busy machine just after a build, the program misses the first request (it
# sits idle with the window shown), so a second one follows when the window
# is still shown two seconds later, as a user clicks again.
close_window() {
    local attempt
    for attempt in 1 2 3; do
        "${X_CLOSE_WINDOW:?}" "$1"
        for _ in $(seq $((40 * ${SLOW:-1}))); do
            xdotool search --onlyvisible --class tipor3 2>/dev/null | grep -qx "$1" || return 0
            sleep 0.05
        done
        echo "note: window $1 still shown after close request $attempt" >&2
    done
}

# expect_program_exit: waits up to ten seconds for the program to end well.
expect_program_exit() {
    for _ in $(seq $((200 * ${SLOW:-1}))); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$APP_PID" 2>/dev/null && fail "the program is still running: $(cat "$WORK/program.log")"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq 0 ] || fail "the program exited with status $status"
}

# open_help_item INDEX: picks the INDEX-th item of the Help menu (0 "What a...?",
# 1 "Proga", 2 "About") with the mouse and the keyboard, as a user does.
open_help_item() {
    wait_for_no_menu
    # A program slowed down (under valgrind) now and then misses a click on
    # its menu bar; a user would click again once nothing has opened.
    local attempt
    for attempt in 1 2 3; do
        xdotool mousemove --window "$MAIN_WINDOW" 20 9 click 1
        for _ in $(seq $((60 * ${SLOW:-1}))); do
            [ -n "$(menu_windows)" ] && break 2
            sleep 0.05
        done
        echo "note: no menu after click $attempt on the menu bar" >&2
    done
    [ -n "$(menu_windows)" ] || fail "no menu opened"
    xdotool key Right
    sleep 0.1
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
    wait_for_no_menu
}

# The program's open menus: its windows that bypass the window manager.
menu_windows() {
    local w
    for w in $(xdotool search --onlyvisible --class tipor3 2>/dev/null); do
        xwininfo -id "$w" | grep -q 'Override Redirect State: yes' && echo "$w"
    done
    return 0
}

wait_for_no_menu() {
    for _ in $(seq $((100 * ${SLOW:-1}))); do
        [ -z "$(menu_windows)" ] && return 0
        sleep 0.05
    done
    fail "a menu is still open"
}

# click_in WINDOW LEFT TOP WIDTH HEIGHT: clicks the middle of a control of a
# window without menu bar, given in twips, once the window has drawn it.
click_in() {
    local x=$(((${2} + ${4} / 2) / 15)) y=$(((${3} + ${5} / 2) / 15))
    wait_for_paint "$1" "$x" "$y"
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# wait_for_paint WINDOW X Y: waits until the window has drawn the pixel at X, Y;
# a freshly mapped window shows the black of the bare X server there.
wait_for_paint() {
    for _ in $(seq $((100 * ${SLOW:-1}))); do
        [ "$(import -window "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- 2>/dev/null | grep -c '#000000')" -eq 0 ] && return 0
        sleep 0.05
    done
    fail "window $1 shows nothing at $2,$3"
}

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

# wait_for_titled REGEX: prints the first shown window whose title matches.
wait_for_titled() {
    local id
    for _ in $(seq $((200 * ${SLOW:-1}))); do
        id=$(titled_windows "$1" | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# expect_untitled REGEX: waits up to five seconds for no shown window to match.
expect_untitled() {
    for _ in $(seq $((100 * ${SLOW:-1}))); do
        [ -z "$(titled_windows "$1")" ] && return 0
        sleep 0.05
    done
    fail "a window titled [$1] is still shown"
}

# client_image FILE LEFT TOP WIDTH HEIGHT: saves what the main window shows of
# a part of its client area, given in pixels.
client_image() {
    local top
    top=$(client_top)
    import -window "$MAIN_WINDOW" -crop "${4}x${5}+${2}+$((top + ${3}))" +repage "$1"
}

# key_image FILE: saves what the main window shows of the key Й.
key_image() { client_image "$1" 32 56 41 41; }

# text_image FILE: saves the start of the composed text, under "Вы написали:".
text_image() { client_image "$1" 8 336 200 33; }

# same_image A B: whether two pictures have the same pixels.
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# compose: clicks Й, the space key and Я, as a user does, and waits for the title.
compose() {
    click_twips 480 840 615 615     # Й
    click_twips 2040 3000 5655 615  # space
    click_twips 1320 2280 615 615   # Я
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
