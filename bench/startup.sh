#!/bin/sh
# Start-up time and peak memory of Ringmark's window against a bare Qt window
# of the same size, both until their first paint reaches an X server.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]
#
# Runs both programs in turns under one Xvfb server (after a warm-up) and
# prints the medians and the ratio Ringmark / reference.
set -eu
build=${1:-build}
runs=${2:-15}
ringmark="$build/bench/startup_ringmark"
reference="$build/bench/startup_reference"
for program in "$ringmark" "$reference"; do
    [ -x "$program" ] || { echo "missing $program: build first (./dev test)"; exit 1; }
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT

# Inside the X session: "name microseconds kilobytes" per run.
sh "$(dirname "$0")/../tests/x_session.sh" sh -c '
    ringmark=$1 reference=$2 runs=$3
    measure() {  # name program: prints "name seconds kilobytes"
        start=$(date +%s%N)
        kb=$(/usr/bin/time -f "%M" "$2" 2>&1 >/dev/null | tail -n 1)
        end=$(date +%s%N)
        echo "$1 $(( (end - start) / 1000 )) $kb"
    }
    for _ in 1 2 3; do measure warm "$ringmark" >/dev/null; measure warm "$reference" >/dev/null; done
    i=0
    while [ $i -lt "$runs" ]; do
        measure ringmark "$ringmark"
        measure reference "$reference"
        i=$((i + 1))
    done
' sh "$ringmark" "$reference" "$runs" >"$results"

median() {  # median of column $2 for rows named $1
    awk -v name="$1" -v col="$2" '$1 == name { print $col }' "$results" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
rt=$(median ringmark 2)
rm=$(median ringmark 3)
ft=$(median reference 2)
fm=$(median reference 3)
echo "runs each: $runs (alternating, after 3 warm-up runs each)"
echo "ringmark:  median wall $rt us, median peak RSS $rm KiB"
echo "reference: median wall $ft us, median peak RSS $fm KiB"
awk -v a="$rt" -v b="$ft" 'BEGIN { printf "time ratio:   %.3f (target <= 1.15)\n", a / b }'
awk -v a="$rm" -v b="$fm" 'BEGIN { printf "memory ratio: %.3f (target <= 1.10)\n", a / b }'
