#!/bin/sh
# Starts the program given as $1 (with the arguments that follow) on the X
# display and checks that it maps a
# window of 681 x 450 pixels whose title, as window managers and task bars
# read it, is exactly "Ringmark to Resistance Value Converter". Prints where
# the window's frame (title bar and borders included) came to rest:
#   frame X Y WIDTH HEIGHT on SCREEN_WIDTH SCREEN_HEIGHT
# With ASK_STATES set (a list of _NET_WM_STATE names as wmctrl spells them,
# "fullscreen maximized_vert,maximized_horz"), then asks the window manager
# for each in turn and checks that the frame stays where it was, title bar
# and borders included.
set -u
title="Ringmark to Resistance Value Converter"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
"$@" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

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
if [ "$width" != 681 ] || [ "$height" != 450 ]; then
    echo "the window is ${width}x${height}, not 681x450"
    status=1
fi
exit $status
