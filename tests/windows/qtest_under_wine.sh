#!/usr/bin/env bash
# qtest_under_wine.sh EMULATOR... TEST.exe: runs a Qt test built for Windows
# under Wine and prints its log: what such a test writes to standard output
# does not reach the Linux side, so the log goes to a file.
set -uo pipefail
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
"$@" -o "Z:$log,txt"
status=$?
cat "$log"
exit $status
