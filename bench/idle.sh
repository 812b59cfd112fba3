#!/bin/sh
# CPU the running window spends while nobody touches it: the clock line ticks
# twice a second and repaints once a second. A bare Qt window with a clock
# label on the same timer is measured alongside, as the floor of the toolkit
# on this machine.
#
#   bench/idle.sh [BUILD_DIR] [SECONDS]
#
# Starts each program under Xvfb, lets it settle, then sums the CPU time of
# all its threads (/proc/PID/task/*/schedstat, nanoseconds) over the period.
set -eu
build=${1:-build}
seconds=${2:-30}
for program in "$build/window/ringmark" "$build/bench/idle_reference"; do
    [ -x "$program" ] || { echo "missing $program: build first (./dev test)"; exit 1; }
done

sh "$(dirname "$0")/../tests/x_session.sh" sh -c '
    seconds=$1
    shift
    cpu_ns() { cat /proc/$1/task/*/schedstat | awk "{ s += \$1 } END { printf \"%d\", s }"; }
    for program in "$@"; do
        "$program" 2>/dev/null &
        pid=$!
        sleep 3
        before=$(cpu_ns $pid)
        sleep "$seconds"
        after=$(cpu_ns $pid)
        kill $pid
        wait $pid 2>/dev/null || true
        awk -v name="$(basename "$program")" -v ns=$((after - before)) -v s="$seconds" "BEGIN {
            printf \"%-15s idle %d s: %6.2f ms CPU, %.3f ms per second\n\", name, s, ns / 1e6, ns / 1e6 / s }"
    done
' sh "$seconds" "$build/window/ringmark" "$build/bench/idle_reference"
echo "target for ringmark: <= 1 ms per second"
