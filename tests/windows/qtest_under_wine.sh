#!/usr/bin/env bash
# qtest_under_wine.sh WINE-RUN PREFIX TEST.exe: runs a Qt test built for
# Windows under Wine and prints its log.
# - The test shows its windows on an X server of its own, where no other
#   test's windows take the focus or lie above them.  Wine's windows belong
#   to the display the first program of a Wine server opened, so the test
#   also gets a Wine server of its own, in a copy of the build's prefix
#   (hard links: Wine replaces the files it changes).
# - What such a test writes to standard output does not reach the Linux
#   side, so its log goes to a file.
set -uo pipefail
wine_run=${1:?usage: $0 WINE-RUN PREFIX TEST.exe}
prefix=${2:?}
shift 2
work=$(mktemp -d)
xvfb=
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
[ -f "$prefix/system.reg" ] || "$wine_run" "$prefix" cmd /c exit >/dev/null
cp -al "$prefix" "$work/prefix"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
"$wine_run" "$work/prefix" "$@" -o "Z:$work/log.txt,txt"
status=$?
cat "$work/log.txt"
exit $status
