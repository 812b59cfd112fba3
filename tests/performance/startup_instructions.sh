#!/bin/sh
# Counts the instructions from start to first painted frame (callgrind, on
# the offscreen platform) of the real window and of a bare one-label Qt
# window, in the same run, and fails when the real one takes more than
# MAX_RATIO times the bare one. Instruction counts do not depend on how
# busy the machine is, so the guard holds on a loaded CI machine too;
# bench/startup.sh measures the wall time and memory behind them.
#   startup_instructions.sh VALGRIND RINGMARK REFERENCE MAX_RATIO
set -eu
valgrind=$1
ringmark=$2
reference=$3
limit=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One fixed environment for both, so their counts compare and repeat.
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 TZ=UTC
unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR

run() {  # run NAME COMMAND...: the program must quit by itself after its first paint
    name=$1
    shift
    "$@" >"$work/$name.log" 2>&1 || {
        cat "$work/$name.log"
        echo "$name did not end cleanly after its first paint"
        exit 1
    }
}
instructions() {  # instructions NAME PROGRAM: prints the count
    run "$1" "$valgrind" --tool=callgrind --callgrind-out-file="$work/$1.out" "$2"
    # The count must cover a painted frame, not a quit before the paint.
    # (callgrind names each function once, where it first appears: as the
    # running function, fn=, or as a callee, cfn=.)
    grep -q '^c\{0,1\}fn=.*QWidgetPrivate::drawWidget' "$work/$1.out" || {
        echo "$1 quit without painting its window" >&2
        exit 1
    }
    sed -n 's/^summary: //p' "$work/$1.out"
}

# A first run of each outside valgrind fills the font caches, so neither
# measured run pays for that.
run warm-up-ringmark "$ringmark"
run warm-up-reference "$reference"
ours=$(instructions ringmark "$ringmark")
bare=$(instructions reference "$reference")

awk -v ours="$ours" -v bare="$bare" -v limit="$limit" 'BEGIN {
    ratio = ours / bare
    printf "instructions to the first painted frame: ringmark %.1f M, bare Qt window %.1f M\n", ours / 1e6, bare / 1e6
    printf "ratio %.3f (limit %.2f)\n", ratio, limit
    exit ratio > limit
}' || {
    echo "ringmark's start-up costs more than $limit times a bare Qt window"
    exit 1
}
