#!/usr/bin/env bash
# wine_run.sh PREFIX PROGRAM [ARGUMENT...]: runs a Windows program of the
# build under Wine, in the build's own Wine prefix PREFIX (made on first
# use), without Wine's own chatter, and passes on what it printed once it
# has ended.  The build names it as its emulator.
set -euo pipefail
export WINEPREFIX=${1:?usage: $0 PREFIX PROGRAM [ARGUMENT...]}
shift
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or HTML engine: Wine would offer to download them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine keeps the toolkit's settings of the Linux side (QT_...) from Windows
# programs; given as WINEQT_..., they reach them as QT_...
for name in $(compgen -e | grep '^QT_' || true); do
    export "WINE$name=${!name}"
done
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    # Two first uses at once would both make the prefix.
    exec 9>"$WINEPREFIX.lock"
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || { wineboot -i >/dev/null 2>&1; wineserver -w; }
    flock -u 9
fi
# Wine's own services, started by the first program that needs them,
# outlive it and keep what it was given as output open: a pipe the caller
# reads to its end would never end.  So the program writes to a file, which
# is passed on when it is done.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" </dev/null >"$output" 2>&1 || status=$?
cat "$output"
exit $status
