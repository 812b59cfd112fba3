#!/bin/sh
# Runs a command inside a private X server, the way a user's desktop session
# provides one.
#
#   x_session.sh [--wm] [--screen WxHxD] [--] COMMAND [ARG...]
#
# Xvfb picks a free display number itself (-displayfd), so suites running
# side by side on one machine never race for a display. --wm also starts a
# real window manager (openbox) and waits until it manages windows.
# COMMAND runs with DISPLAY set; the exit status is COMMAND's.
set -eu
wm=no
screen=1280x1024x24
while [ $# -gt 0 ]; do
    case $1 in
        --wm) wm=yes; shift ;;
        --screen) screen=$2; shift 2 ;;
        --) shift; break ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: x_session.sh [--wm] [--screen WxHxD] [--] COMMAND..." >&2; exit 2; }

dir=$(mktemp -d)
xvfb=""
manager=""
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb writes the display number to fd 3 once it accepts connections.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 1 100); do
    grep -q . "$dir/display" 2>/dev/null && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$dir/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$dir/display")
export DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

if [ "$wm" = yes ]; then
    openbox --sm-disable >"$dir/wm.log" 2>&1 &
    manager=$!
    # openbox announces itself (_NET_SUPPORTING_WM_CHECK) before it manages
    # windows; a window mapped in between can stay unmanaged and unmapped.
    # The client list, empty at first, is the last thing it sets up.
    for _ in $(seq 1 100); do
        xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "(WINDOW)" && break
        kill -0 "$manager" 2>/dev/null || { cat "$dir/wm.log" >&2; echo "openbox did not start" >&2; exit 1; }
        sleep 0.1
    done
fi

status=0
"$@" || status=$?
exit "$status"
