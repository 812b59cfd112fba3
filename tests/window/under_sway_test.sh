#!/bin/sh
# The real program under sway, a tiling compositor, on its X11 back end on
# a private Xvfb. Its window must float at its size (sway floats a window
# whose smallest and largest sizes are equal), wear sway's title bar (sway
# decorates a window that asks it to) over its client area alone, with no
# title bar of the program's, show the design whole, stay idle (over 10 s,
# by program_checks.sh's measure), print nothing and write nothing in its home; and
# when a user tiles it anyway, the design stays whole at its size and the
# program idle. Put full screen by sway, it asks to leave
# that state and floats again as before.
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
quiet "$work/home" "$work/out/err" || status=1
exit $status
