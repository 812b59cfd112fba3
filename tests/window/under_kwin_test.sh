#!/bin/sh
# The real program under KWin, the compositor of KDE's Wayland session, on
# its X11 back end on a private Xvfb (1280 x 800), with a D-Bus session,
# home and runtime directory of its own. KWin decorates the windows of the
# clients that let it (xdg-decoration): the program's window must wear
# KWin's title bar, not one of its own, offer no maximize (one size), show
# its 681 x 450 client area whole in the designed colours, keep its size and
# place when KWin maximizes it or puts it full screen, stay idle (over
# 10 s, by program_checks.sh's measure), print nothing and write nothing in a home of its
# own. KWin's record of the window, read
# through its scripting interface, says who draws what: the client's
# surface (its buffer) is the client area alone, inside a taller frame.
#   under_kwin_test.sh RINGMARK CLIENT_AREA_PROBE
set -u
here=$(cd "$(dirname "$0")" && pwd)
ringmark=$1
probe=$2

if [ "${3:-}" != --in-session ]; then
    failed=0
    # case | a window rule of KWin's for the program's window, forced from
    # the start (kwinrulesrc keys) | what KWin then does to the window (its
    # scripting interface: a user's shortcut on the active window, or KWin
    # itself) | where the client area must then be: where KWin placed it at
    # the start, or anywhere, as long as it is whole. KWin maximizes no
    # window of one size, not even by a forced rule; full screen it takes
    # (the program asks to leave, and KWin lets it unless a rule forces it).
    while IFS='|' read -r name rule action place; do
        [ -n "$name" ] || continue
        out=$(sh "$here/../x_session.sh" --screen 1280x800x24 sh "$0" "$ringmark" "$probe" \
            --in-session "$rule" "$action" "$place" 2>&1)
        status=$?
        echo "$name: $out" | tr '\n' ' '
        echo
        [ $status -eq 0 ] || failed=1
    done <<CASES
as_started|||placed
maximize_shortcut||workspace.slotWindowMaximize();|placed
maximized_by_kwin||ringmark[0].setMaximize(true, true);|placed
fullscreen_shortcut||workspace.slotWindowFullScreen();|placed
maximized_by_a_forced_rule|maximizehoriz=true maximizehorizrule=2 maximizevert=true maximizevertrule=2||whole
fullscreen_by_a_forced_rule|fullscreen=true fullscreenrule=2||whole
CASES
    exit $failed
fi

if [ "${7:-}" != --in-bus ]; then
    # Everything KWin and the program keep or write goes to a private
    # folder, removed at the end: nothing reaches the user's home.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/home" "$work/config" "$work/runtime"
    # Breeze, the title bar of a Plasma session, whatever KWin's default.
    printf '[org.kde.kdecoration2]\nlibrary=org.kde.breeze\n' >"$work/config/kwinrc"
    # The rule matches the window by its application id.
    if [ -n "$4" ]; then
        {
            printf '[General]\ncount=1\nrules=1\n\n[1]\nDescription=ringmark\n'
            printf 'wmclass=org.ringmark.ringmark\nwmclassmatch=1\n'
            # shellcheck disable=SC2086 # one key=value a word
            printf '%s\n' $4
        } >"$work/config/kwinrulesrc"
    fi
    # KWin refuses to start from a binary with file capabilities in a
    # container that does not grant them; a copy has none.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/home/data" \
        XDG_CACHE_HOME="$work/home/cache" XDG_STATE_HOME="$work/home/state" \
        XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/share \
        dbus-run-session -- sh "$0" "$ringmark" "$probe" --in-session "$4" "$5" "$6" \
        --in-bus "$work" 2>"$work/bus.log"
    exit
fi
action=$5
place=$6
work=$8
# The bus daemon's own complaints (no fd limit in a container) stay out of
# the verdict's words; the test's go with them.
exec 2>&1

# In the session's own bus: KWin, drawing in software (Xvfb has no GPU).
kwin_pid="" pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$kwin_pid" ] && kill "$kwin_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT
KWIN_COMPOSE=Q QT_LOGGING_RULES="kwin_scripting=true" "$work/kwin_wayland" \
    --x11-display "$DISPLAY" --socket ringmark-test --width 1280 --height 800 \
    --no-lockscreen >"$work/kwin.log" 2>&1 &
kwin_pid=$!
bus_has_kwin() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.KWin 2>/dev/null | grep -q true
}
output=""
for _ in $(seq 1 150); do
    output=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "KDE Wayland Compositor.*/\1/p')
    [ -n "$output" ] && [ -S "$work/runtime/ringmark-test" ] && bus_has_kwin && break
    sleep 0.1
done
if [ -z "$output" ] || ! bus_has_kwin; then
    cat "$work/kwin.log"
    echo "kwin did not start"
    exit 1
fi

# As a user of a Plasma Wayland session starts it, in a home apart from
# KWin's.
# shellcheck source=tests/window/program_checks.sh
. "$here/program_checks.sh"
private_home "$work/program_home"
(
    unset DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
    export WAYLAND_DISPLAY=ringmark-test XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
    # shellcheck disable=SC2086 # the home's settings are words
    exec env $home_env "$ringmark" 2>"$work/err"
) >/dev/null &
pid=$!

# Runs JavaScript in KWin; what it prints ends up in KWin's log. KWin 5
# names a loaded script /ID on the bus, KWin 6 /Scripting/ScriptID; KWin 6
# calls windows what KWin 5 calls clients.
scripts=0
kwin_script() {  # kwin_script CODE
    scripts=$((scripts + 1))
    {
        echo 'var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();'
        echo 'var ringmark = windows.filter(function(w) { return w.resourceClass == "org.ringmark.ringmark"; });'
        printf '%s\n' "$1"
    } >"$work/script$scripts.js"
    id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$work/script$scripts.js" \
        string:"ringmark$scripts" | sed -n 's/.*int32 //p')
    for object in "/Scripting/Script$id" "/$id"; do
        dbus-send --session --print-reply --dest=org.kde.KWin "$object" \
            org.kde.kwin.Script.run >/dev/null 2>&1 && break
    done
}
# KWin's record of the program's window: its frame (title bar included),
# the client's surface, and what KWin offers to do with it.
record="" records=0
kwin_record() {
    kwin_script "$(cat <<'JS'
var box = function(r) { return r.x + "," + r.y + " " + r.width + "x" + r.height; };
ringmark.forEach(function(w) {
    print("ringmark-record frame " + box(w.frameGeometry) + " surface " + box(w.bufferGeometry) +
          " maximizable " + w.maximizable + " resizeable " + w.resizeable +
          " fullScreen " + w.fullScreen);
});
JS
)"
    records=$((records + 1))
    record=""
    for _ in $(seq 1 50); do
        record=$(sed -n 's/.*ringmark-record //p' "$work/kwin.log" | tail -n 1)
        [ "$(grep -c ringmark-record "$work/kwin.log")" -ge "$records" ] && break
        sleep 0.1
    done
}
# On the program's window, made the active one as a user's shortcut needs.
act() {
    kwin_script "ringmark.forEach(function(w) {
    if (workspace.windowList) workspace.activeWindow = w; else workspace.activeClient = w;
});
$1"
}

# shellcheck source=tests/window/client_area.sh
. "$here/client_area.sh"
settle
[ "$width" = 681 ] && [ "$height" = 450 ] || { echo "at start: $now"; exit 1; }
placed="$x,$y"
if [ -n "$action" ]; then
    act "$action"
    kwin_record
    echo "right after: $record"
    sleep 1
    settle
fi
kwin_record
used=$(activity_in_10s "$pid")

status=0
kill -0 "$pid" 2>/dev/null || { echo "the program ended:"; cat "$work/err"; exit 1; }
expected="background #9BB19B ohm_box #C8D5C8 group_outline #E0E0E0"
if [ "$width" != 681 ] || [ "$height" != 450 ] || [ "${now#* * * * * }" != "$expected " ]; then
    echo "client area $now, not 681 x 450 with $expected"
    status=1
fi
if [ "$place" = placed ] && [ "$x,$y" != "$placed" ]; then
    echo "client area at $x,$y, not at $placed"
    status=1
fi
# KWin's title bar above the client area: the surface is the client area
# (a title bar the program drew would be part of it), and the frame around
# it is taller, with at most thin borders at the sides and the bottom
# (KWin 6's Breeze draws 1 px ones). Full screen, KWin draws no frame, and
# the surface may be the whole screen, the client area inside it.
# shellcheck disable=SC2086 # the record's words
set -- $(echo "$record" | tr ',x' '  ')
frame_x=$2 frame_y=$3 frame_w=$4 frame_h=$5 surface_x=$7 surface_y=$8 surface_w=$9
surface_h=${10}
if [ "${record%fullScreen true}" != "$record" ]; then
    if [ "$frame_x $frame_y $frame_w $frame_h" != "$surface_x $surface_y $surface_w $surface_h" ] ||
        [ "$x" -lt "$surface_x" ] || [ "$y" -lt "$surface_y" ] ||
        [ $((x + 681)) -gt $((surface_x + surface_w)) ] ||
        [ $((y + 450)) -gt $((surface_y + surface_h)) ]; then
        echo "full screen, a frame or a client area outside the surface: $record"
        status=1
    fi
elif [ "$surface_x,$surface_y ${surface_w}x$surface_h" != "$x,$y 681x450" ]; then
    echo "the program's surface is not its client area alone: $record"
    status=1
else
    left=$((x - frame_x)) right=$((frame_x + frame_w - x - 681))
    bottom=$((frame_y + frame_h - y - 450)) top=$((y - frame_y))
    if [ $left -lt 0 ] || [ $left -gt 2 ] || [ $right -lt 0 ] || [ $right -gt 2 ] ||
        [ $bottom -lt 0 ] || [ $bottom -gt 2 ] || [ $top -lt 20 ]; then
        echo "no title bar of KWin's above the client area: $record"
        status=1
    fi
fi
case $record in
    *"maximizable false resizeable false"*) ;;
    *) echo "KWin offers to maximize or resize it: $record" && status=1 ;;
esac
idle "$used" || status=1
quiet "$work/program_home" "$work/err" || status=1
echo "client area $width x $height at $x,$y; KWin: $record; $used in 10 s"
exit $status
