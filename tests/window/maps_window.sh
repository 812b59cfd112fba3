#!/bin/sh
# Starts the program given as $1 on the X display and checks that it maps a
# window titled "Ringmark to Resistance Value Converter" of 681 x 450 pixels.
set -u
title="Ringmark to Resistance Value Converter"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
"$1" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
for _ in $(seq 1 100); do
    info=$(xwininfo -name "$title" 2>/dev/null) && echo "$info" | grep -q "Map State: IsViewable" && break
    info=""
    sleep 0.1
done
if [ -z "$info" ]; then
    echo "no viewable window titled '$title'"
    exit 1
fi
width=$(echo "$info" | sed -n 's/^ *Width: //p')
height=$(echo "$info" | sed -n 's/^ *Height: //p')
echo "mapped '$title' at ${width}x${height}"
[ "$width" = 681 ] && [ "$height" = 450 ]
