#!/bin/sh
# Start-up time and peak memory of Ringmark's window against a bare Qt window
# of the same size, both until their first paint reaches the window system.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]
#
# Runs both programs in turns under one Xvfb server (after a warm-up) and
# prints the medians and the ratio Ringmark / reference. BUILD_DIR may be
# the Windows build (build-windows, with ./dev test-windows): both programs
# then run under Wine, built with the same Qt, through the build's Wine
# wrapper, with one Wine server kept running for all the runs, as a
# Windows session keeps its own; the time of a start is the Windows
# process's, from `wine` to its end, and the memory the largest the process
# held.
set -eu
build=${1:-build}
runs=${2:-15}
ringmark="$build/bench/startup_ringmark"
reference="$build/bench/startup_reference"
run=""
if [ -x "$build/wine_run.sh" ]; then
    ringmark=$ringmark.exe reference=$reference.exe
    run=$(cd "$build" && pwd)/wine_run.sh
    WINEPREFIX=$(cd "$build" && pwd)/wine-prefix
    export WINEPREFIX
fi
for program in "$ringmark" "$reference"; do
    [ -f "$program" ] || { echo "missing $program: build first (./dev test or ./dev test-windows)"; exit 1; }
done

results=$(mktemp)
trap 'rm -f "$results" "$results.a"' EXIT

# Inside the X session: "name wall-us cpu-us kilobytes" per run; the
# processor time is the program's own (user and system, with its children:
# under Wine not the Wine server's), which load on the machine stretches
# less than the wall time.
sh "$(dirname "$0")/../tests/x_session.sh" sh -c '
    ringmark=$1 reference=$2 runs=$3 run=$4
    if [ -n "$run" ]; then
        "$run" "$reference" >/dev/null 2>&1  # makes the prefix where there is none
        wineserver -p
        trap "wineserver -k" EXIT
    fi
    measure() {  # name program: prints "name wall-us cpu-us kilobytes"
        start=$(date +%s%N)
        used=$(/usr/bin/time -f "%U %S %M" $run "$2" 2>&1 >/dev/null | tail -n 1)
        end=$(date +%s%N)
        echo "$1 $(( (end - start) / 1000 )) $used" |
            awk "{ printf \"%s %d %d %d\\n\", \$1, \$2, (\$3 + \$4) * 1000000, \$5 }"
    }
    for _ in 1 2 3; do measure warm "$ringmark" >/dev/null; measure warm "$reference" >/dev/null; done
    i=0
    while [ $i -lt "$runs" ]; do
        measure ringmark "$ringmark"
        measure reference "$reference"
        i=$((i + 1))
    done
' sh "$ringmark" "$reference" "$runs" "$run" >"$results"

median() {  # median of the numbers on standard input
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
column() {  # column NAME N: column N of the rows named NAME
    awk -v name="$1" -v col="$2" '$1 == name { print $col }' "$results"
}
# The ratio of each run to the reference's run beside it, so that the
# machine's speed drifting over the runs cancels out.
paired_ratio() {  # paired_ratio N: median of Ringmark / reference in column N
    column ringmark "$1" >"$results.a"
    column reference "$1" | paste "$results.a" - | awk '{ print $1 / $2 }' | median
}
echo "runs each: $runs (alternating, after 3 warm-up runs each)${run:+, under Wine}"
for name in ringmark reference; do
    printf '%-10s median wall %s us, processor %s us, peak RSS %s KiB\n' "$name:" \
        "$(column $name 2 | median)" "$(column $name 3 | median)" "$(column $name 4 | median)"
done
printf 'ratios (median of the pairs): wall %.3f, processor %.3f, memory %.3f (targets: time <= 1.15, memory <= 1.10)\n' \
    "$(paired_ratio 2)" "$(paired_ratio 3)" "$(paired_ratio 4)"
