#!/bin/sh
# The real program under cage, a kiosk compositor that maximizes every
# window and keeps it so (phone compositors do the same), on its X11 back
# end on a private Xvfb. The program must take the state: its 681 x 450
# design centred below its title bar in the area given, the rest in the
# design's background, the process idle (over 10 s, by
# program_checks.sh's measure), nothing on stderr, nothing written in its home.
#   under_cage_test.sh RINGMARK
set -u
here=$(cd "$(dirname "$0")" && pwd)
ringmark=$1

if [ "${2:-}" != --in-session ]; then
    exec sh "$here/../x_session.sh" --screen 1280x800x24 sh "$0" "$ringmark" --in-session
fi

# shellcheck source=tests/window/unprivileged_compositor.sh
. "$here/unprivileged_compositor.sh"
# shellcheck disable=SC2016,SC2086 # $1 is the inner sh's; as_user is words
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" HOME="$work/runtime" \
    WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 $as_user \
    cage -- sh -c 'unset DISPLAY; exec env $3 "$1" 2>"$2"' sh "$work/ringmark" "$work/out/err" "$home_env" \
    >"$work/cage.log" 2>&1 &
compositor_pid=$!

pid=""
output=""
for _ in $(seq 1 100); do
    pid=$(pgrep -P "$compositor_pid" -x ringmark)
    # cage's output: the one window on the X display.
    output=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | head -n 1)
    [ -n "$pid" ] && [ -n "$output" ] && break
    sleep 0.1
done
[ -n "$pid" ] && [ -n "$output" ] || { cat "$work/cage.log"; echo "cage or the program did not start"; exit 1; }

# Idle once drawn.
sleep 3
used=$(activity_in_10s "$pid")

shot="$work/shot.png"
import -window "$output" "$shot"
size=$(identify -format '%w %h' "$shot")
# shellcheck disable=SC2086 # two numbers
set -- $size
width=$1 height=$2
# The title bar (30 px) across the top, the design centred below it.
left=$(((width - 681) / 2))
top=$((30 + (height - 30 - 450) / 2))
pixel() { convert "$shot" -format "%[hex:p{$1,$2}]" info:; }

status=0
# place | x | y | colour: the design's spots (those the Wayland test reads)
# and the background around the design.
while IFS='|' read -r place x y colour; do
    [ -n "$place" ] || continue
    seen=$(pixel "$x" "$y")
    if [ "$seen" != "$colour" ]; then
        echo "$place at $x,$y is #$seen, not #$colour"
        status=1
    fi
done <<SPOTS
design background|$((left + 2))|$((top + 2))|9BB19B
four-band Ohm box|$((left + 276))|$((top + 49))|C8D5C8
four-band group outline|$((left + 330))|$((top + 16))|E0E0E0
above the design|$((left + 340))|$((top - 5))|9BB19B
left of the design|$((left - 5))|$((top + 200))|9BB19B
right of the design|$((left + 686))|$((top + 200))|9BB19B
below the design|$((left + 340))|$((top + 455))|9BB19B
SPOTS
idle "$used" || status=1
quiet "$work/home" "$work/out/err" || status=1
kill -0 "$pid" 2>/dev/null || { echo "the program ended"; status=1; }
echo "output ${width}x$height, design at $left,$top, $used in 10 s"
exit $status
