#!/bin/sh
# Runs a command inside a private X server, the way a user's desktop session
# provides one.
#
#   x_session.sh [--wm | --wm=NAME] [--screen WxHxD] [--monitors LIST]
#                [--dpi DPI] [--] COMMAND [ARG...]
#
# Xvfb picks a free display number itself (-displayfd), so suites running
# side by side on one machine never race for a display. --monitors splits
# the screen into RandR monitors, as a desk with several has them: LIST is
# "NAME=WxH+X+Y ...", a "*" before the name marks the primary one. --dpi
# sets Xft.dpi, as a desktop's scale setting does (144 is 1.5 times).
# --wm also starts a real window manager (openbox; --wm=fluxbox, xfwm4,
# i3, awesome or icewm another) and waits until it manages windows. The
# window manager runs with a home, settings and runtime folder of its own
# that end with the session (xfwm4 with a D-Bus session bus of its own for
# its settings daemon), so it finds no user's settings and writes nothing
# into the user's home.
# COMMAND runs with DISPLAY set; the exit status is COMMAND's.
set -eu
wm=""
screen=1280x1024x24
monitors=""
dpi=""
while [ $# -gt 0 ]; do
    case $1 in
        --wm) wm=openbox; shift ;;
        --wm=*) wm=${1#--wm=}; shift ;;
        --screen) screen=$2; shift 2 ;;
        --monitors) monitors=$2; shift 2 ;;
        --dpi) dpi=$2; shift 2 ;;
        --) shift; break ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || {
    echo "usage: x_session.sh [--wm | --wm=NAME] [--screen WxHxD] [--monitors LIST] [--dpi DPI] [--] COMMAND..." >&2
    exit 2
}

# Each window manager: how it starts (left alone by session managers, no
# compositing: a plain X server has none) and the root window property it
# sets last, once it manages windows. A window mapped before that can stay
# unmanaged and unmapped.
started_by() {
    case $1 in
        openbox) echo "openbox --sm-disable|_NET_CLIENT_LIST" ;;
        fluxbox) echo "fluxbox -rc $dir/home/.fluxbox/init|_NET_CLIENT_LIST" ;;
        xfwm4) echo "xfwm4 --compositor=off --sm-client-disable|_NET_ACTIVE_WINDOW" ;;
        i3) echo "i3|_NET_CLIENT_LIST" ;;
        awesome) echo "awesome|_NET_DESKTOP_NAMES" ;;
        icewm) echo "icewm|_NET_CLIENT_LIST" ;;
        *) return 1 ;;
    esac
}
case $wm in
    "" | openbox | fluxbox | xfwm4 | i3 | awesome | icewm) ;;
    *) echo "x_session.sh: no window manager $wm" >&2; exit 2 ;;
esac

dir=$(mktemp -d)
xvfb=""
manager=""
bus=""
cleanup() {
    # fluxbox, ended, takes leave of the X server: it must still be there.
    # One that does not end in time is killed.
    if [ -n "$manager" ] && kill "$manager" 2>/dev/null; then
        for _ in $(seq 1 30); do
            kill -0 "$manager" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$manager" 2>/dev/null || true
    fi
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    # xfconfd, started by the bus, saves xfwm4's settings as the bus ends.
    rm -rf "$dir" 2>/dev/null || { sleep 1; rm -rf "$dir"; }
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits until a server started in the background has written its first
# line (where it can be reached) to FILE; fails, showing LOG, if it ends
# first.
await_line() {  # await_line FILE PID LOG NAME
    for _ in $(seq 1 100); do
        grep -q . "$1" 2>/dev/null && return 0
        kill -0 "$2" 2>/dev/null || { cat "$3" >&2; echo "$4 did not start" >&2; exit 1; }
        sleep 0.1
    done
}

# Xvfb writes the display number to fd 3 once it accepts connections.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
await_line "$dir/display" "$xvfb" "$dir/xvfb.log" Xvfb
DISPLAY=:$(head -n 1 "$dir/display")
export DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The monitors, at 96 dpi. The primary one (or the last) takes the
# screen's one output; a monitor without one is a part of the screen.
if [ -n "$monitors" ]; then
    output=$(echo "$monitors" | tr ' ' '\n' | grep '^\*' || echo "$monitors" | tr ' ' '\n' | tail -n 1)
    for monitor in $monitors; do
        name=${monitor%%=*} place=${monitor#*=}
        width=${place%%x*} rest=${place#*x}
        height=${rest%%+*} at=${rest#"$height"}
        outputs=none
        [ "$monitor" = "$output" ] && outputs=screen
        xrandr --setmonitor "$name" "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))$at" \
            "$outputs" >/dev/null
    done
fi
[ -z "$dpi" ] || echo "Xft.dpi: $dpi" | xrdb -merge

if [ -n "$wm" ]; then
    home=$dir/home
    mkdir -p "$home/.config/i3" "$home/.config/awesome" "$home/.cache" "$home/.local/share" \
        "$home/.fluxbox" "$home/.icewm" "$dir/runtime"
    chmod 700 "$dir/runtime"
    table=$(started_by "$wm")
    wm_command=${table%|*} wm_ready=${table#*|}
    # fluxbox as Debian sets it up, but without its task bar (a clock that
    # ticks) and without a wallpaper (its setter opens a message window
    # where no image viewer is installed).
    cat >"$home/.fluxbox/init" <<INIT
session.styleFile: /usr/share/fluxbox/styles/Squared_for_Debian
session.styleOverlay: $home/.fluxbox/overlay
session.screen0.toolbar.visible: false
session.configVersion: 13
INIT
    echo "background: none" >"$home/.fluxbox/overlay"
    # i3 with no bar (its status line ticks) and no start-up helpers: a
    # window floats only where its own hints ask for it (a fixed size does).
    printf '# i3 config file (v4)\nfont pango:DejaVu Sans 8\n' >"$home/.config/i3/config"
    # awesome as Debian sets it up (title bars with their buttons, a bar at
    # the top), but without the bar's clock, which ticks.
    if [ -f /etc/xdg/awesome/rc.lua ]; then
        sed 's/^\( *\)mytextclock,$/\1-- no clock/' /etc/xdg/awesome/rc.lua \
            >"$home/.config/awesome/rc.lua"
    fi
    # icewm's task bar, without what ticks in it.
    printf '%s=0\n' TaskBarShowClock TaskBarShowCPUStatus TaskBarShowNetStatus \
        TaskBarShowMailboxStatus TaskBarShowApm TaskBarShowMEMStatus >"$home/.icewm/preferences"
    # Runs in the background: the process started is the one killed.
    own_home() {
        exec env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
            XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$dir/runtime" \
            NO_AT_BRIDGE=1 GTK_A11Y=none "$@"
    }
    address=""
    if [ "$wm" = xfwm4 ]; then
        # xfwm4 reads its settings from xfconfd, which the bus starts (in
        # the bus's environment).
        own_home dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$dir/bus" \
            >"$dir/bus.log" 2>&1 &
        bus=$!
        await_line "$dir/bus" "$bus" "$dir/bus.log" dbus-daemon
        address=$(head -n 1 "$dir/bus")
    fi
    # shellcheck disable=SC2086 # the command is words
    own_home env DBUS_SESSION_BUS_ADDRESS="${address:-disabled:}" $wm_command >"$dir/wm.log" 2>&1 &
    manager=$!
    for _ in $(seq 1 100); do
        xprop -root "$wm_ready" 2>/dev/null | grep -q "(" && break
        kill -0 "$manager" 2>/dev/null || { cat "$dir/wm.log" >&2; echo "$wm did not start" >&2; exit 1; }
        sleep 0.1
    done
fi

status=0
"$@" || status=$?
exit "$status"
