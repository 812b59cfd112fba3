#!/bin/sh
# The real program under phoc, the compositor of Phosh's phones and tablets,
# on its X11 back end on a private Xvfb, in phoc's own settings: it
# maximizes every window and keeps it so, draws no title bars for a window
# that leaves the choice to it, and closes the active window on Alt+F4. The
# window must wear the program's own title bar across its whole width (no
# stand-in of Qt's, framed, with a maximize button), its close button at the
# right edge, and fill the rest with the design's background. Where the
# design fits, it sits whole and centred below the title bar, as under cage;
# on a phone's output, narrower than the design, the design keeps its size
# and pans: the four-band panel in view at first, the five-band panel once
# the scroll bar is clicked near its right end. In each case the program
# stays idle, prints nothing, writes nothing in its home, and closes at once
# and cleanly, by its close button or by phoc's Alt+F4.
#   under_phoc_test.sh RINGMARK CLIENT_AREA_PROBE
set -u
here=$(cd "$(dirname "$0")" && pwd)
ringmark=$1
probe=$2

if [ "${3:-}" != --in-session ]; then
    failed=0
    # case | the output's size in pixels | its scale | how the design
    # shows ("centred": whole; "panned": the left part first) | how it is
    # closed (its close button, or phoc's Alt+F4)
    while IFS='|' read -r name size scale shows close; do
        [ -n "$name" ] || continue
        out=$(sh "$here/../x_session.sh" --screen "${size}x24" sh "$0" "$ringmark" "$probe" \
            --in-session "$size" "$scale" "$shows" "$close" 2>&1)
        status=$?
        echo "$name: $out" | tr '\n' ' '
        echo
        [ $status -eq 0 ] || failed=1
    done <<CASES
phone|720x1440|2|panned|button
desktop|1280x800|1|centred|alt_f4
CASES
    exit $failed
fi
size=$4
scale=$5
shows=$6
close=$7

# shellcheck source=tests/window/unprivileged_compositor.sh
. "$here/unprivileged_compositor.sh"
printf '[core]\nxwayland=false\n\n[output:X11-1]\nmode=%s\nscale=%s\n' "$size" "$scale" \
    >"$work/phoc.ini"
# The program as phoc starts a session's programs; how it ended is kept.
printf 'unset DISPLAY\nenv %s "%s" 2>"%s"\necho $? >"%s"\n' \
    "$home_env" "$work/ringmark" "$work/out/err" "$work/out/status" >"$work/start"
# phoc's settings are its defaults, whatever the machine's dconf holds.
# shellcheck disable=SC2086 # as_user is words
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" HOME="$work/runtime" \
    GSETTINGS_BACKEND=memory WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 $as_user \
    phoc --config "$work/phoc.ini" --exec "sh $work/start" >"$work/phoc.log" 2>&1 &
compositor_pid=$!

pid=""
output=""
for _ in $(seq 1 100); do
    pid=$(pgrep -f -x "$work/ringmark")
    # phoc's output: its window of the output's size.
    output=$(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) .* ${size}+.*/\1/p" | head -n 1)
    [ -n "$pid" ] && [ -n "$output" ] && break
    sleep 0.1
done
[ -n "$pid" ] && [ -n "$output" ] || { cat "$work/phoc.log"; echo "phoc or the program did not start"; exit 1; }

# In the output's pixels: the title bar's height, and places in the bar
# and the scroll bar, counted in the program's (logical) pixels.
bar=$((30 * scale))
shot="$work/shot.png"
take() { import -window "$output" "$shot"; }
pixel() { convert "$shot" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }
# The window's room below its title bar: where the design's background is
# (phoc's own is black; none before the window is drawn). Sets room_x,
# room_y, room_width, room_height.
room() {
    # shellcheck disable=SC2046 # four numbers
    set -- $(convert "$shot" -fill black +opaque "#9BB19B" -fill white -opaque "#9BB19B" \
        -bordercolor black -border 1 -format '%@' info: 2>/dev/null | tr 'x+' '  ')
    room_width=${1:-0} room_height=${2:-0} room_x=$((${3:-1} - 1)) room_y=$((${4:-1} - 1))
}
# How many pixels of the room have a colour: the resistor bodies of the
# two panels (the icon in the title bar has the four-band one's).
count() {
    convert "$shot" -crop "${room_width}x$room_height+$room_x+$room_y" +repage \
        -fill black +opaque "#$1" -fill white -opaque "#$1" -format '%[fx:int(mean*w*h+0.5)]' info:
}
bodies() { echo "four-band $(count C9AD81), five-band $(count 0083C0)"; }
click() {  # click X Y, in the output's pixels, the pointer at rest first
    xdotool mousemove --window "$output" $(($1 - 2)) $(($2 - 2))
    sleep 0.3
    xdotool mousemove --window "$output" "$1" "$2"
    sleep 0.3
    xdotool click 1
}
# Drawn: a title bar above the room, and it stays so.
last=""
for _ in $(seq 1 50); do
    take
    room
    now="$room_x $room_y $room_width $room_height $(pixel $((room_x + 2)) $((room_y - 2)))"
    [ "$now" = "$last" ] && [ "${now##* }" = EFEFEF ] && break
    last=$now
    sleep 0.2
done

status=0
fail() { echo "$*"; status=1; }
echo "room ${room_width}x$room_height at $room_x,$room_y"
# The title bar on the output, right above the room and as wide, is the
# program's: its colour from end to end, and no frame around the room (Qt's
# stand-in has a border of the bar's colour at the sides and the bottom).
[ $((room_y - bar)) -ge 0 ] || fail "the title bar is above the output: room at $room_x,$room_y"
if [ "$room_x" -gt 0 ] && [ "$(pixel $((room_x - 1)) $((room_y + 2)))" = EFEFEF ]; then
    fail "a frame around the room, as Qt's stand-in title bar has"
fi
# place | x | y | colour
while IFS='|' read -r place x y colour; do
    [ -n "$place" ] || continue
    seen=$(pixel "$x" "$y")
    [ "$seen" = "$colour" ] || fail "$place at $x,$y is #$seen, not #$colour"
done <<SPOTS
title bar at the left|$((room_x + 2))|$((room_y - 2))|EFEFEF
title bar at the right|$((room_x + room_width - 2))|$((room_y - 2))|EFEFEF
title bar's first row|$((room_x + 2))|$((room_y - bar))|EFEFEF
room at the left edge|$room_x|$((room_y + 2))|9BB19B
SPOTS
seen=$(bodies)
if [ "$shows" = centred ]; then
    # shellcheck disable=SC2046 # the probe's words
    set -- $("$probe" "$output" | tr '\n' ' ')
    left=$((room_x + (room_width - 681) / 2)) top=$((room_y + (room_height - 450) / 2))
    expected="client $left $top 681 450 background #9BB19B ohm_box #C8D5C8 group_outline #E0E0E0"
    [ "$*" = "$expected" ] || fail "the design is not whole and centred: $*"
    echo "design at $left,$top, $seen"
else
    case $seen in
        "four-band 0, "* | *"five-band "[1-9]*) fail "not the four-band panel alone in view: $seen" ;;
    esac
    # Clicked twice in the scroll bar, below the room, near its right end.
    for _ in 1 2; do
        click $((room_x + room_width - 20 * scale)) $((room_y + room_height + 6 * scale))
        sleep 0.5
    done
    take
    panned=$(bodies)
    case $panned in
        "four-band 0, five-band "[1-9]*) ;;
        *) fail "panned to the right, not the five-band panel alone in view: $panned" ;;
    esac
    echo "at first $seen; panned, $panned"
fi

used=$(activity_in_10s "$pid")
idle "$used" || status=1
echo "$used in 10 s"

# Focused by a click on the room right below the title bar, then closed.
click $((room_x + 20)) $((room_y + 2))
case $close in
    button) click $((room_x + room_width - (8 + 9) * scale)) $((room_y - bar / 2)) ;;
    alt_f4) xdotool keydown alt keydown F4 keyup F4 keyup alt ;;
esac
for _ in $(seq 1 50); do
    [ -s "$work/out/status" ] && break
    sleep 0.1
done
if [ -s "$work/out/status" ]; then
    ended=$(cat "$work/out/status")
    [ "$ended" = 0 ] || fail "closed with $close, it ended with status $ended"
else
    fail "closed with $close, it is still open"
fi
quiet "$work/home" "$work/out/err" || status=1
exit $status
