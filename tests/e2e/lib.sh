# Helpers for the end-to-end tests: a private X server, the real program,
# and xdotool to use it from outside, as a person would.
# Sourced by a test script whose first argument is the program to start.

set -euo pipefail

PROGRAM=${1:?usage: $0 PROGRAM}
WORK=$(mktemp -d)
XVFB_PID=
APP_PID=

cleanup() {
    # Keys held down when a window vanished stay held in Xvfb otherwise.
    [ -n "${DISPLAY:-}" ] && xdotool keyup shift ctrl alt Return space 2>/dev/null || true
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() { echo "ok: $*"; }

start_xvfb() {
    local width=${1:-1280} height=${2:-1024}
    exec 3>"$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -dpi 96 >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.05
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(head -n1 "$WORK/display")"
}

# start_program [ENV=VALUE ...]: starts the program and waits for its main window.
start_program() {
    env XDG_RUNTIME_DIR="$WORK" "$@" "$PROGRAM" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    MAIN_WINDOW=$(wait_for_window --class tipor3) || fail "no main window: $(cat "$WORK/program.log")"
}

# wait_for_window SEARCH-ARGS...: prints the first visible window that matches.
wait_for_window() {
    local id
    for _ in $(seq 200); do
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
    for _ in $(seq 100); do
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

# close_window WINDOW: what the close box does.
close_window() { "${X_CLOSE_WINDOW:?}" "$1"; }

# expect_program_exit: waits up to five seconds for the program to end well.
expect_program_exit() {
    for _ in $(seq 100); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$APP_PID" 2>/dev/null && fail "the program is still running"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq 0 ] || fail "the program exited with status $status"
}
