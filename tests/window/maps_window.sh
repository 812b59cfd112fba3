#!/bin/sh
# Starts the program given as $1 (with the arguments that follow) on the X
# display and checks that it maps a window of 681 x 450 pixels (scaled as
# the server's Xft.dpi scales it: 1022 x 675 at 144 dpi; and by SCALE, where
# set, as QT_SCALE_FACTOR, which the program is given) whose title, as
# window managers and task bars read it, is exactly "Ringmark to Resistance
# Value Converter". Prints where the window's frame (the window manager's
# window around it, title bar and borders included) came to rest:
#   frame X Y WIDTH HEIGHT on SCREEN_WIDTH SCREEN_HEIGHT
# With STEADY set, the frame must come up in that place: it must not move
# once it is shown.
# Nothing may be printed on standard error.
# With ASK_STATES set, then does each of its words in turn: a list of
# _NET_WM_STATE names as wmctrl spells them ("maximized_vert,maximized_horz")
# is asked of the window manager, as a pager or task bar asks it; "key:KEYS"
# is pressed on the window, as a user presses the window manager's keys
# (key:super+m). After each, the frame must stay where it was, title bar and
# borders included; where the window manager keeps the state it was asked
# to leave (WHOLE set), the frame must still be whole on the screen and the
# window of its size.
# With IDLE set, then measures what the program does over 10 s, which must
# be what an idle program does (as program_checks.sh measures it: its
# threads' wake-ups and the longest time one of them was runnable), and
# prints it.
set -u
title="Ringmark to Resistance Value Converter"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
[ -z "${SCALE:-}" ] || export QT_SCALE_FACTOR="$SCALE"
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

# The frame: the window's ancestor that is a child of the root window (the
# window itself where no window manager frames it), found again each time
# (a window manager may frame it anew).
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
outer_of() {
    outer=$id
    while :; do
        parent=$(xwininfo -children -id "$outer" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -z "$parent" ] || [ $((parent)) -eq $((root)) ] && break
        outer=$parent
    done
    printf '0x%x' $((outer))
}
# Where it settles: the window manager frames it and may move it once more.
# The frame's outer edge, its X border included (awesome draws its border
# with it).
geometry() {
    info=$(xwininfo -id "$(outer_of)")
    x=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    border=$(echo "$info" | sed -n 's/^ *Border width: *//p')
    outer_width=$(($(echo "$info" | sed -n 's/^ *Width: *//p') + 2 * border))
    outer_height=$(($(echo "$info" | sed -n 's/^ *Height: *//p') + 2 * border))
    window=$(xwininfo -id "$id" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' ')
    echo "$x $y $outer_width $outer_height $window"
}
frame() {
    last=""
    for _ in $(seq 1 30); do
        now=$(geometry)
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.2
    done
    set -- $now
    width=$5 height=$6
    framed="frame $1 $2 $3 $4 on $screen"
}
screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
frame
placed=$framed
echo "$placed"
free() {
    area=$(xprop -root _NET_WORKAREA | sed -n 's/^[^=]*= *//p' | cut -d, -f1-4 | tr ',' ' ')
    if [ -n "$area" ]; then
        echo "free $area"
        return
    fi
    # Left, right, top, bottom: the widest of each side.
    sides="0 0 0 0"
    for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        xwininfo -id "$window" | grep -q 'Map State: IsViewable' || continue
        strut=$(xprop -id "$window" _NET_WM_STRUT_PARTIAL _NET_WM_STRUT |
            sed -n 's/^[^=]*= *//p' | head -n 1 | cut -d, -f1-4 | tr ',' ' ')
        [ -n "$strut" ] || continue
        sides=$(echo "$sides $strut" | awk '{ for (i = 1; i <= 4; i++) printf "%d ", ($i > $(i + 4) ? $i : $(i + 4)) }')
    done
    # shellcheck disable=SC2086 # the sides' words
    set -- $sides $screen
    echo "free $1 $3 $(($5 - $1 - $2)) $(($6 - $3 - $4))"
}
free
kill $watcher 2>/dev/null
wait $watcher 2>/dev/null
outer=$(outer_of)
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
for action in ${ASK_STATES:-}; do
    case $action in
        key:*)
            # On the window, as the window manager binds its keys.
            xdotool windowactivate "$id" 2>/dev/null
            sleep 0.3
            xdotool key "${action#key:}"
            ;;
        *) wmctrl -i -r "$id" -b "add,$action" ;;
    esac
    sleep 0.5
    frame
    if [ "$framed" != "$placed" ]; then
        if [ -z "${WHOLE:-}" ]; then
            echo "asked for $action: $framed"
            status=1
        else
            # shellcheck disable=SC2086 # X Y WIDTH HEIGHT on SCREEN_WIDTH SCREEN_HEIGHT
            set -- ${framed#frame }
            echo "$action kept: $framed"
            if [ "$1" -lt 0 ] || [ "$2" -lt 0 ] || [ $(($1 + $3)) -gt "$6" ] || [ $(($2 + $4)) -gt "$7" ]; then
                echo "  not whole on the screen"
                status=1
            fi
        fi
    fi
    # Back to normal for the next state, should the window have stayed.
    case $action in
        key:*) ;;
        *) wmctrl -i -r "$id" -b "remove,$action" ;;
    esac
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
# The designed size, scaled as Qt scales it for the server's Xft.dpi and
# QT_SCALE_FACTOR (rounded half away from zero).
scaled() { xrdb -query 2>/dev/null | awk -v size="$1" -v factor="${SCALE:-1}" '
    $1 == "Xft.dpi:" { dpi = $2 }
    END { if (!dpi) dpi = 96; print int(size * dpi / 96 * factor + 0.5) }'; }
if [ "$width" != "$(scaled 681)" ] || [ "$height" != "$(scaled 450)" ]; then
    echo "the window is ${width}x${height}, not $(scaled 681)x$(scaled 450)"
    status=1
fi
exit $status
