#!/usr/bin/env bash
# Builds the benchmarks and prints Tipor3 against the floor, measured side by
# side under a private Xvfb, runs interleaved.
#   bench/run.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TIPOR3_BUILD_DIR:-$root/build}
runs=${1:-7}
cmake "$build" -DTIPOR3_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target tipor3 tipor3_floor xbench core_bench >/dev/null
bin=$build/bin
tipor3=$bin/tipor3
floor=$bin/tipor3_floor
xbench=$bin/xbench

work=$(mktemp -d)
cleanup() { [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -dpi 96 >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
# The same fonts for both, without the display font installed: Tipor3 loads its own.
export FONTCONFIG_FILE=$build/tests/fonts.conf HOME=$work XDG_RUNTIME_DIR=$work

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "Measuring: $runs runs each, interleaved" >&2
for ((i = 0; i < runs; i++)); do
    for who in floor tipor3; do
        program=${!who}
        read -r map paint rss < <("$xbench" startup "$program")
        echo "$map" >>"$work/$who.map"
        echo "$paint" >>"$work/$who.paint"
        echo "$rss" >>"$work/$who.rss"
    done
done
# The first key (and the floor's button) lies at 52, 76 of the client area.
for ((i = 0; i < (runs + 1) / 2; i++)); do
    "$xbench" click "$floor" 52 76 10 200 >>"$work/floor.click10"
    "$xbench" click "$tipor3" 52 76 10 200 >>"$work/tipor3.click10"
    "$xbench" click "$tipor3" 52 76 10000 200 >>"$work/tipor3.click10000"
done

value() { median <"$work/$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
fmap=$(value floor.map) tmap=$(value tipor3.map)
fpaint=$(value floor.paint) tpaint=$(value tipor3.paint)
frss=$(value floor.rss) trss=$(value tipor3.rss)
fclick=$(value floor.click10) tclick=$(value tipor3.click10) tlong=$(value tipor3.click10000)

printf '\n%-38s %12s %12s %8s\n' "measure (median)" floor Tipor3 ratio
printf '%-38s %12s %12s %8s\n' "start to main window mapped, ms" "$fmap" "$tmap" "$(ratio "$tmap" "$fmap")"
printf '%-38s %12s %12s %8s\n' "start to main window painted, ms" "$fpaint" "$tpaint" "$(ratio "$tpaint" "$fpaint")"
printf '%-38s %12s %12s %8s\n' "resident memory once idle, KiB" "$frss" "$trss" "$(ratio "$trss" "$frss")"
printf '%-38s %12s %12s %8s\n' "click to title, 10 composed, us" "$fclick" "$tclick" "$(ratio "$tclick" "$fclick")"
printf '%-38s %12s %12s %8s\n' "click to title, 10,000 composed, us" "" "$tlong" "$(ratio "$tlong" "$tclick") (vs 10)"
echo
"$bin/core_bench" --benchmark_min_time=0.2 2>/dev/null | grep -E "^(Benchmark|-|press)"
