#!/usr/bin/env bash
# ctest_under_wine.sh BUILD-DIR: runs the Windows build's tests, on one X
# server of their own (Wine's windows belong to the display its first
# program opened) and with one Wine server for the whole run, rather than
# one started and stopped again between tests.
set -uo pipefail
build=${1:?usage: $0 BUILD-DIR}
export WINEPREFIX=$build/wine
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" bash -c '
    wineserver -p
    status=0
    ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)" || status=$?
    wineserver -k
    exit $status' _ "$build"
