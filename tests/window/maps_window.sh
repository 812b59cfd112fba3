#!/bin/sh
# Starts the program given as $1 (with the arguments that follow) on the X
# display and checks that it maps a
# window of 681 x 450 pixels whose title, as window managers and task bars
# read it, is exactly "Ringmark to Resistance Value Converter". Prints where
# the window's frame (title bar and borders included) came to rest:
#   frame X Y WIDTH HEIGHT on SCREEN_WIDTH SCREEN_HEIGHT
# With STEADY set, the frame must come up in that place: it must not move
# once it is shown.
# Nothing may be printed on standard error.
# With ASK_STATES set (a list of _NET_WM_STATE names as wmctrl spells them,
# "fullscreen maximized_vert,maximized_horz"), then asks the window manager
# for each in turn and checks that the frame stays where it was, title bar
# and borders included.
# With IDLE set, then measures what the program does over 10 s, which must
# be what an idle program does (as program_checks.sh measures it: its
# threads' wake-ups and the longest time one of them was runnable), and
# prints it.
set -u
title="Ringmark to Resistance Value Converter"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
work=$(mktemp -d)
# Every window the window manager frames, moves and shows, from before the
# program starts; xev writes an event in a few lines, the frame's id and
# place on the second.
stdbuf -oL xev -root -event substructure >"$work/root-events" 2>&1 &
watcher=$!
# xev says nothing until an event comes. Should it start listening late,
# it misses the window's first places and the check below finds nothing to
# object to: it never fails a window that stays put.
sleep 0.5
"$@" 2>"$work/stderr" &
pid=$!
trap 'kill $pid $watcher 2>/dev/null; rm -rf "$work"' EXIT

# The window by its WM_CLASS, so a wrong title is reported, not missed.
id=""
for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --classname '^ringmark$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.1
done
if [ -z "$id" ]; then
    echo "no viewable ringmark window"
    exit 1
fi

status=0
for property in _NET_WM_NAME WM_NAME; do
    value=$(xprop -id "$id" "$property" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
    if [ "$value" != "$title" ]; then
        echo "$property is '$value', not '$title'"
        status=1
    fi
done

# Task bars show its icon; desktops match it to the menu entry by class.
xprop -id "$id" _NET_WM_ICON | grep -q "Icon (64 x 64)" || {
    echo "no 64 x 64 window icon"
    status=1
}

# Where it settles: the window manager frames it and may move it once more.
geometry() {
    info=$(xwininfo -id "$id")
    x=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    width=$(echo "$info" | sed -n 's/^ *Width: *//p')
    height=$(echo "$info" | sed -n 's/^ *Height: *//p')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    echo "$x $y $width $height ${extents:-0,0,0,0}"
}
frame() {
    last=""
    for _ in $(seq 1 30); do
        now=$(geometry)
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.2
    done
    set -- $(echo "$now" | tr ',' ' ')
    x=$1 y=$2 width=$3 height=$4 left=$5 right=$6 top=$7 bottom=$8
    framed="frame $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom)) on $screen"
}
screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
frame
placed=$framed
echo "$placed"
kill $watcher 2>/dev/null
wait $watcher 2>/dev/null
# The frame: the window's ancestor that is a child of the root window (the
# window itself where no window manager frames it).
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
outer=$id
while :; do
    parent=$(xwininfo -children -id "$outer" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -z "$parent" ] || [ $((parent)) -eq $((root)) ] && break
    outer=$parent
done
outer=$(printf '0x%x' $((outer)))
# Its places from the moment it was shown: one, or it jumped in sight.
shown=$(awk -v frame="$outer" '
    /^[A-Za-z]/ { kind = $1; next }
    $0 ~ "window " frame "[,]" || $0 ~ "window " frame "$" {
        if (match($0, /\(-?[0-9]+,-?[0-9]+\)/)) at = substr($0, RSTART, RLENGTH)
        if (kind == "MapNotify") mapped = 1
        if (mapped && at != last) { printf "%s ", at; last = at }
    }' "$work/root-events")
case ${STEADY:+$shown} in
    *" "*" "*)
        echo "the frame moved after it was shown: $shown"
        status=1
        ;;
esac
for state in ${ASK_STATES:-}; do
    wmctrl -i -r "$id" -b "add,$state"
    sleep 0.5
    frame
    if [ "$framed" != "$placed" ]; then
        echo "asked for $state: $framed"
        status=1
    fi
    # Back to normal for the next state, should the window have stayed.
    wmctrl -i -r "$id" -b "remove,$state"
done
if [ -n "${IDLE:-}" ]; then
    # (Standing alone: the package checks copy this script by itself. The
    # measure and its bounds are program_checks.sh's activity_in_10s and
    # idle, which say why.)
    threads_now() {
        awk 'FNR == 1 { split(FILENAME, path, "/"); id = path[5] }
            /^voluntary_ctxt_switches:/ { woke[id] = $2 }
            FILENAME ~ /schedstat$/ { runnable[id] = $1 + $2 }
            END { for (id in woke) print id, woke[id], runnable[id] }' \
            "/proc/$pid"/task/*/status "/proc/$pid"/task/*/schedstat 2>/dev/null
    }
    before=$(threads_now)
    sleep 10
    # shellcheck disable=SC2046 # two numbers
    set -- $(printf '%s\n--\n%s\n' "$before" "$(threads_now)" | awk '
        /^--$/ { after = 1; next }
        !after { woke[$1] = $2; runnable[$1] = $3; next }
        { wakes += $2 - woke[$1]; r = $3 - runnable[$1]; if (r > most) most = r }
        END { printf "%d %d\n", wakes, most / 1e6 }')
    echo "idle: $1 wake-ups, $2 ms runnable in 10 s"
    [ -d "/proc/$pid/task" ] && [ "$1" -le 300 ] && [ "$2" -lt 5000 ] || status=1
fi
if [ -s "$work/stderr" ]; then
    echo "printed on standard error:"
    cat "$work/stderr"
    status=1
fi
if [ "$width" != 681 ] || [ "$height" != 450 ]; then
    echo "the window is ${width}x${height}, not 681x450"
    status=1
fi
exit $status
