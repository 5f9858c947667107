#!/usr/bin/env bash
# Builds the benchmarks and prints Tipor3 against the floor, measured side by
# side, runs interleaved, each start on an X server of its own:
#   bench/run.sh [RUNS]
# RUNS is 25 unless given.  Within one spell of this machine, nine sets of
# 15 in ten put the ratio of medians within 0.05 of the spell's own, as wide
# as the margin of the goal with a bus; sets of 25, within about 0.04.
# Two sessions: "bus", a live session bus as on a desktop, and "none", no
# session bus at all, where the toolkit's D-Bus library starts one itself.
# A third, "busy", is the first with every processor kept busy meanwhile.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TIPOR3_BUILD_DIR:-$root/build}
runs=${1:-25}
# Without a session bus, the D-Bus library starts one through dbus-launch
# (dbus-x11), as on a desktop system; without dbus-launch it could not, and
# that session would cost nothing.
if ! command -v dbus-launch >/dev/null; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends dbus-x11
fi
cmake "$build" -DTIPOR3_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target tipor3 tipor3_floor xbench core_bench >/dev/null
bin=$build/bin
tipor3=$bin/tipor3
# TIPOR3_BENCH_BASELINE=PROGRAM measures against PROGRAM in the floor's
# place, such as another build of Tipor3.
floor=${TIPOR3_BENCH_BASELINE:-$bin/tipor3_floor}
xbench=$bin/xbench

work=$(mktemp -d)
xvfb= bus= spinners=()
stop_session() {
    [ ${#spinners[@]} -gt 0 ] && kill "${spinners[@]}" 2>/dev/null
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null || true
    xvfb= bus= spinners=()
}
cleanup() { stop_session; rm -rf "$work"; }
trap cleanup EXIT

# The same fonts for both, without the display font installed: Tipor3 loads its own.
export FONTCONFIG_FILE=$build/tests/fonts.conf HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# start_session bus|none|busy: a fresh X server, and a session bus where asked.
start_session() {
    rm -f "$work/display" "$XDG_RUNTIME_DIR/bus"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -dpi 96 >/dev/null 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$work/display")"
    unset DBUS_SESSION_BUS_ADDRESS
    if [ "$1" != none ]; then
        # Where a desktop session puts it, and named in the environment.
        export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
        dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile >/dev/null 2>&1 &
        bus=$!
        for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/bus" ] && break; sleep 0.05; done
    fi
    if [ "$1" = busy ]; then
        # One spinning process for each processor, as while a build runs.
        for _ in $(seq "$(nproc)"); do
            (while :; do :; done) &
            spinners+=($!)
        done
    fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "Measuring: $runs runs each, interleaved, a fresh X server for each start" >&2
for ((i = 0; i < runs; i++)); do
    # Which of the two starts first alternates, so that the order of a pair
    # cannot favour either.
    order=(floor tipor3)
    ((i % 2 == 0)) || order=(tipor3 floor)
    for session in bus none busy; do
        for who in "${order[@]}"; do
            start_session "$session"
            read -r map paint rss < <("$xbench" startup "${!who}")
            stop_session
            echo "$map" >>"$work/$who.$session.map"
            echo "$paint" >>"$work/$who.$session.paint"
            echo "$rss" >>"$work/$who.$session.rss"
        done
    done
done
# The first key (and the floor's button) lies at 52, 76 of the client area.
start_session bus
for ((i = 0; i < (runs + 1) / 2; i++)); do
    "$xbench" click "$floor" 52 76 10 200 >>"$work/floor.click10"
    "$xbench" click "$tipor3" 52 76 10 200 >>"$work/tipor3.click10"
    "$xbench" click "$tipor3" 52 76 10000 200 >>"$work/tipor3.click10000"
done
stop_session

value() { median <"$work/$1"; }
# The median of the runs' own ratios, Tipor3's start over the floor's in the
# same round: both starts of a round meet the same spell of the machine.
paired() { paste "$work/tipor3.$1" "$work/floor.$1" | awk '{ printf "%.6f\n", $1 / $2 }' | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
# meets RATIO LIMIT: "met" or "missed", compared unrounded.
meets() { awk -v r="$1" -v l="$2" 'BEGIN { print (r <= l ? "met" : "missed") }'; }
row() { printf '%-54s %10s %10s %8s  %s\n' "$@"; }

# starts WHAT SESSION LABEL [LIMIT]: the median start of each to the window
# mapped or painted, with the goal where a limit is given; under a painted
# start, the paired line.
starts() {
    local f t r goal=
    f=$(value "floor.$2.$1") t=$(value "tipor3.$2.$1") r=$(ratio "$t" "$f")
    [ -z "${4:-}" ] || goal="<= $4: $(meets "$r" "$4")"
    row "start to main window $([ "$1" = map ] && echo mapped || echo painted), $3, ms" "$f" "$t" "$r" "$goal"
    [ "$1" = map ] || row "  painted, paired: the median of each round's ratio" "" "" "$(printf '%.3f' "$(paired "$2.paint")")" ""
}
slowest() { sort -n "$work/$1" | tail -n1; }

echo
row "measure (median)" floor Tipor3 ratio goal
starts map bus "a live session bus"
starts paint bus "a live session bus" 1.05
starts map none "no session bus"
starts paint none "no session bus" 0.90
starts paint busy "every processor busy"
f=$(slowest floor.busy.paint) t=$(slowest tipor3.busy.paint)
row "  the slowest of those starts, ms" "$f" "$t" "$(ratio "$t" "$f")" ""
f=$(value floor.bus.rss) t=$(value tipor3.bus.rss) r=$(ratio "$t" "$f")
row "resident memory once idle, KiB" "$f" "$t" "$r" "<= 1.05: $(meets "$r" 1.05)"
fclick=$(value floor.click10) tclick=$(value tipor3.click10) tlong=$(value tipor3.click10000)
r=$(ratio "$tclick" "$fclick")
row "click to title, 10 composed, us" "$fclick" "$tclick" "$r" "<= 1.00: $(meets "$r" 1.00)"
r=$(ratio "$tlong" "$tclick")
row "click to title, 10,000 composed, us" "" "$tlong" "$r" "of the cost at 10; flat: <= 1.10: $(meets "$r" 1.10)"
echo
"$bin/core_bench" --benchmark_min_time=0.2 2>/dev/null | grep -E "^(Benchmark|-|press)"
