#!/bin/sh
# The real program on a real X server, without a window manager and under
# the window managers users run it in (openbox, fluxbox, xfwm4), on screens
# larger and smaller than the window: its title must be exact, the window
# manager's title bar and borders around it, and its whole frame centred,
# or where it does not fit, its title bar and left edge on screen; a
# position given with -geometry is kept from the moment the window shows,
# its negative offsets counted to the frame's right and bottom edges; and
# the frame stays as it is in every state the window manager is asked for,
# maximized in one direction or both, or full screen. Once per session the
# program, in a home of its own, must then be idle and have written
# nothing.
#   window_under_x_test.sh RINGMARK [SESSION]
# SESSION (none, openbox, fluxbox, xfwm4) runs only that session's cases.
set -u
here=$(dirname "$0")
ringmark=$1
only=${2:-}
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/window/program_checks.sh
. "$here/program_checks.sh"
# window manager | screen | arguments | where the frame's top left must be
# ("centred": centred where it fits, at the top or left edge where not;
# "-N" for an axis: the frame's right or bottom edge N pixels inside the
# screen's) | window manager states asked for once it is placed | "idle":
# then idle for 10 s, in a home of its own where it must write nothing
while IFS='|' read -r wm screen arguments expected states idle; do
    [ -n "$wm" ] || continue
    [ -z "$only" ] || [ "$wm" = "$only" ] || continue
    flag=""
    [ "$wm" = none ] || flag=--wm=$wm
    # A place the user gives is kept from the start.
    steady=""
    [ "$expected" = centred ] || steady=1
    home_env=""
    if [ -n "$idle" ]; then
        rm -rf "$work/home"
        private_home "$work/home"
    fi
    # shellcheck disable=SC2086 # the arguments and the home's settings are words
    out=$(STEADY=$steady ASK_STATES=$states IDLE=$idle sh "$here/../x_session.sh" $flag \
        --screen "$screen" sh "$here/maps_window.sh" env $home_env "$ringmark" $arguments)
    status=$?
    echo "$wm $screen $arguments: $out" | tr '\n' ' '
    echo
    [ $status -eq 0 ] || failed=1
    # (Its stderr maps_window.sh has read.)
    if [ -n "$idle" ]; then quiet "$work/home" /dev/null || failed=1; fi
    set -- $(echo "$out" | sed -n 's/^frame //p' | sed 's/ on / /')
    [ $# -eq 6 ] || { failed=1; continue; }
    fx=$1 fy=$2 fw=$3 fh=$4 sw=$5 sh=$6
    if [ "$wm" != none ] && [ "$fh" -le 450 ]; then
        echo "  no title bar: the frame is $fw x $fh"
        failed=1
    fi
    if [ "$expected" != centred ]; then
        # The offset from the far screen edge, where one is expected.
        ex=${expected%,*} ey=${expected#*,}
        [ "${ex#-}" = "$ex" ] || fx=-$((sw - fx - fw))
        [ "${ey#-}" = "$ey" ] || fy=-$((sh - fy - fh))
        if [ "$fx,$fy" != "$expected" ]; then
            echo "  frame at $fx,$fy, not at $expected"
            failed=1
        fi
        continue
    fi
    # Centred where it fits (to the pixel: odd sizes round either way),
    # pinned to the top or left edge where it does not.
    for axis in "x $fx $fw $sw" "y $fy $fh $sh"; do
        set -- $axis
        if [ "$3" -le "$4" ]; then
            off=$(( 2 * $2 - ($4 - $3) ))
            if [ "$off" -lt -1 ] || [ "$off" -gt 1 ]; then
                echo "  frame not centred in $1: at $2, size $3 on $4"
                failed=1
            fi
        elif [ "$2" -ne 0 ]; then
            echo "  frame larger than the screen in $1 but not at its edge: at $2"
            failed=1
        fi
    done
done <<CASES
none|1280x1024x24||centred||idle
openbox|1280x1024x24||centred
openbox|800x400x24||centred
openbox|640x400x24||centred
none|1280x1024x24|-geometry +10+10|10,10
openbox|1280x1024x24|-geometry +10+10|10,10
openbox|1280x1024x24|-geometry 300x200|centred
none|1280x800x24|-geometry -0-0|-0,-0
openbox|1280x800x24|-geometry -0-0|-0,-0
none|1280x800x24|-geometry -10+20|-10,20
openbox|1280x800x24|-geometry -10+20|-10,20
openbox|1280x800x24|-geometry +0-0|0,-0
openbox|1280x800x24|-geometry -0+0|-0,0
openbox|640x400x24|-geometry -0-0|0,0
openbox|1280x800x24||centred|fullscreen maximized_vert,maximized_horz maximized_vert maximized_horz|idle
openbox|1280x800x24|-geometry -0-0|-0,-0|fullscreen maximized_vert,maximized_horz
fluxbox|1280x800x24||centred|fullscreen maximized_vert,maximized_horz maximized_vert maximized_horz|idle
fluxbox|1280x800x24|-geometry -0-0|-0,-0|maximized_vert maximized_horz
fluxbox|1280x800x24|-geometry +0-0|0,-0
fluxbox|1280x800x24|-geometry -0+0|-0,0
fluxbox|1280x800x24|-geometry -10+20|-10,20
xfwm4|1280x800x24||centred|fullscreen maximized_vert,maximized_horz maximized_vert maximized_horz|idle
xfwm4|1280x800x24|-geometry -0-0|-0,-0|maximized_vert maximized_horz
xfwm4|1280x800x24|-geometry +0-0|0,-0
xfwm4|1280x800x24|-geometry -0+0|-0,0
xfwm4|1280x800x24|-geometry -10+20|-10,20
CASES
exit $failed
