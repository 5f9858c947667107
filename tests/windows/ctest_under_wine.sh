#!/usr/bin/env bash
# ctest_under_wine.sh BUILD-DIR: runs the Windows build's tests.  Each widget
# test brings its own X server and Wine server; the core tests need neither.
set -uo pipefail
build=${1:?usage: $0 BUILD-DIR}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
