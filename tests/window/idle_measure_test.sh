#!/bin/sh
# The idle check every session test makes of the program
# (program_checks.sh's activity_in_10s and idle) passes a process that only
# ticks twice a second and fails one with a thread that loops, whether the
# loop never sleeps or wakes 60 times a second: beside whatever else the
# machine runs, each of them at once.
#   idle_measure_test.sh IDLE_STAND_IN
set -u
here=$(cd "$(dirname "$0")" && pwd)
stand_in=$1
# shellcheck source=tests/window/program_checks.sh
. "$here/program_checks.sh"
work=$(mktemp -d)
pids=""
trap 'kill $pids 2>/dev/null; rm -rf "$work"' EXIT
# mode | whether it must pass as idle
cases="waits|idle spins|busy polls|busy"
for case in $cases; do
    "$stand_in" "${case%|*}" &
    pids="$pids $!"
    ( activity_in_10s $! >"$work/${case%|*}" ) &
done
# (The measures end on their own, the stand-ins only when ended.)
sleep 11
for _ in $(seq 1 50); do
    [ -s "$work/waits" ] && [ -s "$work/spins" ] && [ -s "$work/polls" ] && break
    sleep 0.2
done
status=0
for case in $cases; do
    activity=$(cat "$work/${case%|*}")
    verdict=busy
    idle "$activity" >/dev/null && verdict=idle
    echo "${case%|*}: $activity: $verdict"
    [ "$verdict" = "${case#*|}" ] || status=1
done
exit $status
