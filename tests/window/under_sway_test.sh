#!/bin/sh
# The real program under sway, a tiling compositor, on its X11 back end on a
# private Xvfb. Its window must float at its size (sway floats a window
# whose smallest and largest sizes are equal), wear sway's title bar (sway
# decorates a window that asks it to) over its client area alone, with no
# title bar of the program's, show the design whole, stay idle (over 10 s,
# by program_checks.sh's measure), print nothing and write nothing in its
# home; and when a user tiles it anyway, the design stays whole at its size
# and the program idle. Put full screen by sway, it asks to leave that state
# and floats again as before. With a second output, a new window lands whole
# on one output, each time.
#   under_sway_test.sh RINGMARK CLIENT_AREA_PROBE
set -u
here=$(cd "$(dirname "$0")" && pwd)
ringmark=$1
probe=$2

if [ "${3:-}" != --in-session ]; then
    exec sh "$here/../x_session.sh" --screen 1280x800x24 sh "$0" "$ringmark" "$probe" --in-session
fi

# shellcheck source=tests/window/unprivileged_compositor.sh
. "$here/unprivileged_compositor.sh"
# sway's own settings only: no bar, no wallpaper, whatever /etc/sway says.
printf 'xwayland disable\noutput * background #000000 solid_color\n' >"$work/config"
# shellcheck disable=SC2086 # as_user is words
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" HOME="$work/runtime" \
    WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 $as_user \
    sway --config "$work/config" >"$work/sway.log" 2>&1 &
compositor_pid=$!

socket=""
for _ in $(seq 1 100); do
    socket=$(find "$work/runtime" -name 'sway-ipc.*.sock' 2>/dev/null | head -n 1)
    [ -n "$socket" ] && break
    sleep 0.1
done
[ -n "$socket" ] || { cat "$work/sway.log"; echo "sway did not start"; exit 1; }
sway() { swaymsg -s "$socket" "$@"; }
sway exec "env -u DISPLAY -u QT_QPA_PLATFORM $home_env $work/ringmark 2>$work/out/err" >/dev/null

pid=""
for _ in $(seq 1 100); do
    pid=$(pgrep -f -x "$work/ringmark")
    [ -n "$pid" ] && sway -t get_tree | grep -q "Ringmark to Resistance Value Converter" && break
    sleep 0.1
done
[ -n "$pid" ] || { cat "$work/sway.log"; echo "the program did not start"; exit 1; }
output=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | head -n 1)

# sway's record of the window: its kind of container, its border ("normal":
# sway's title bar; "csd": the client draws its own) and the size of the
# client's window (a title bar the program drew would be part of it).
container() {
    sway -t get_tree -r | tr -d ' \n' | sed 's/{"id":/\n/g' | grep '"app_id":"org.ringmark.ringmark"' |
        sed -n 's/.*"type":"\([a-z_]*\)".*"border":"\([a-z]*\)".*"geometry":{"x":[0-9-]*,"y":[0-9-]*,"width":\([0-9]*\),"height":\([0-9]*\)}.*/\1 \2 \3x\4/p'
}
# shellcheck source=tests/window/client_area.sh
. "$here/client_area.sh"

status=0
# what is done | the container sway then gives it: kind, border, size
while IFS='|' read -r what command kind; do
    [ -n "$what" ] || continue
    [ -n "$command" ] && sway "[pid=$pid] $command" >/dev/null
    sleep 1
    settle
    used=$(activity_in_10s "$pid")
    echo "$what: $(container), $now, $used in 10 s"
    if [ "$(container)" != "$kind" ]; then
        echo "  not in a $kind"
        status=1
    fi
    # shellcheck disable=SC2086 # the probe's words
    set -- $now
    if [ "$4 $5 ${now#* * * * * }" != "681 450 background #9BB19B ohm_box #C8D5C8 group_outline #E0E0E0 " ]; then
        echo "  the design is not whole at 681 x 450 in its colours"
        status=1
    fi
    idle "$used" || status=1
done <<CASES
as started||floating_con normal 681x450
full screen by the user|fullscreen enable|floating_con normal 681x450
tiled by the user|floating disable|con normal 681x450
CASES

# With a second output beside the first, a new window lands whole on one
# of them, whichever has the focus (sway centres a floating window on it):
# its title bar and frame inside that output, at its size. sway's own
# record: the outputs' places, the window's frame (the client area and
# sway's borders) and its title bar (placed from its workspace's corner,
# which is its output's).
sway create_output >/dev/null
box() {  # box KEY: that rectangle of each object on standard input, x y w h
    sed -n "s/.*\"$1\":{\"x\":\([0-9-]*\),\"y\":\([0-9-]*\),\"width\":\([0-9]*\),\"height\":\([0-9]*\)}.*/\1 \2 \3 \4/p"
}
outputs() {  # each: name x y w h
    sway -t get_outputs -r | tr -d ' \n' | sed 's/{"id":/\n/g' | grep '"name":' | while read -r line; do
        echo "$(echo "$line" | sed 's/.*"name":"\([^"]*\)".*/\1/') $(echo "$line" | box rect)"
    done
}
placed() {  # placed PID: the window's frame and title bar, x y w h each, its size
    line=$(sway -t get_tree -r | tr -d ' \n' | sed 's/{"id":/\n/g' | grep "\"pid\":$1,")
    [ -n "$line" ] && echo "$(echo "$line" | box rect) $(echo "$line" | box deco_rect)" \
        "$(echo "$line" | box geometry | cut -d' ' -f3,4 | tr ' ' x)"
}
[ "$(outputs | wc -l)" -eq 2 ] || { echo "no second output: $(outputs)"; status=1; }
for name in $(outputs | cut -d' ' -f1) $(outputs | cut -d' ' -f1); do
    sway focus output "$name" >/dev/null
    before=$(pgrep -f -x "$work/ringmark")
    sway exec "env -u DISPLAY -u QT_QPA_PLATFORM $home_env $work/ringmark 2>>$work/out/err" >/dev/null
    # Its record once it stays the same.
    new="" where="" last=""
    for _ in $(seq 1 100); do
        new=$(pgrep -f -x "$work/ringmark" | grep -vxF "$before" | head -n 1)
        [ -n "$new" ] && where=$(placed "$new") && [ -n "$where" ] && [ "$where" = "$last" ] && break
        last=$where
        sleep 0.2
    done
    # shellcheck disable=SC2086 # eight numbers and a size
    set -- $where 0 0 0 0 0 0 0 0 0x0
    on=""
    # The title bar's place counts from the output's corner.
    while read -r screen ox oy ow oh; do
        if [ "$1" -ge "$ox" ] && [ $(($1 + $3)) -le $((ox + ow)) ] &&
            [ $((oy + $6)) -ge "$oy" ] && [ $(($2 + $4)) -le $((oy + oh)) ] &&
            [ $((ox + $5)) -ge "$ox" ] && [ $((ox + $5 + $7)) -le $((ox + ow)) ]; then
            on=$screen
        fi
    done <<OUTPUTS
$(outputs)
OUTPUTS
    echo "started with $name focused: $9 in a frame of $3x$4 at $1,$2, title bar at $5,$6 of its output${on:+, whole on $on}"
    if [ -z "$on" ] || [ "$9" != 681x450 ]; then
        echo "  not whole on one output at its size ($(outputs | tr '\n' ';'))"
        status=1
    fi
done
quiet "$work/home" "$work/out/err" || status=1
exit $status
