#!/bin/sh
# The real program on a real X server, without a window manager and under
# the window managers users run it in (openbox, fluxbox, xfwm4, i3, awesome,
# icewm), on screens larger and smaller than the window, split into
# monitors, and scaled: its title must be exact, the window manager's title
# bar and borders around it, and its whole frame centred in the part of the
# primary monitor panels leave free, or where it does not fit, its title
# bar and left edge on screen; a position given with -geometry is kept
# from the moment the window shows, its offsets counted on the monitor the
# corner they name belongs to, the negative ones to the frame's right and
# bottom edges; and the frame stays as it is in every state the window
# manager is asked for, maximized in one direction or both, or full screen
# (where a window manager keeps the state, the frame stays whole on the
# screen, the window of its size). Once per session the program, in a home
# of its own, must then be idle and have written nothing.
#   window_under_x_test.sh RINGMARK [SESSION]
# SESSION (none, openbox, fluxbox, xfwm4, i3, awesome, icewm) runs only
# that session's cases.
set -u
here=$(dirname "$0")
ringmark=$1
only=${2:-}
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/window/program_checks.sh
. "$here/program_checks.sh"
# window manager | screen: WxHxD, then the monitors it is split into
# (NAME=WxH+X+Y, "*" before the primary one), dpi=N for the Xft.dpi the
# desktop's scale sets and scale=F for the QT_SCALE_FACTOR a user sets |
# arguments | where the frame's top left must be ("centred": centred where
# it fits, at the top or left edge where not;
# "-N" for an axis: the frame's right or bottom edge N pixels inside;
# counted in the free part of the monitor after "@", or of the screen) |
# what is then done to it: window manager states asked for (wmctrl's
# names), keys pressed (key:KEYS) | then: "idle" (idle for 10 s, in a home
# of its own where it must write nothing), "moves" (the window manager
# frames it elsewhere first, or ignores gravity: it may move once into
# place), "kept" (the window manager keeps a state it was asked to leave)
while IFS='|' read -r wm screen arguments expected states after; do
    [ -n "$wm" ] || continue
    [ -z "$only" ] || [ "$wm" = "$only" ] || continue
    flag=""
    [ "$wm" = none ] || flag=--wm=$wm
    # shellcheck disable=SC2086 # the screen's words
    set -- $screen
    size=$1
    shift
    monitors="" dpi="" scale=""
    for part in "$@"; do
        case $part in
            dpi=*) dpi=${part#dpi=} ;;
            scale=*) scale=${part#scale=} ;;
            *) monitors="$monitors $part" ;;
        esac
    done
    # A place the user gives is kept from the start; so is the middle
    # where the window manager says how large its frame will be. (fluxbox
    # says nothing of its frame before mapping, and Debian 13's puts a
    # frame of south gravity 3 pixels short of the bottom edge; the program
    # then moves it into place, so its bottom corners may move once.)
    steady=1
    case " $after " in *" moves "*) steady="" ;; esac
    kept=""
    case " $after " in *" kept "*) kept=1 ;; esac
    idle="" home_env=""
    case " $after " in
        *" idle "*)
            idle=1
            rm -rf "$work/home"
            private_home "$work/home"
            ;;
    esac
    # shellcheck disable=SC2086 # the arguments and the home's settings are words
    out=$(STEADY=$steady ASK_STATES=$states WHOLE=$kept IDLE=$idle SCALE=$scale \
        sh "$here/../x_session.sh" $flag --screen "$size" ${monitors:+--monitors "$monitors"} \
        ${dpi:+--dpi "$dpi"} sh "$here/maps_window.sh" env $home_env "$ringmark" $arguments)
    status=$?
    echo "$wm $screen $arguments: $out" | tr '\n' ' '
    echo
    [ $status -eq 0 ] || failed=1
    # (Its stderr maps_window.sh has read.)
    if [ -n "$idle" ]; then quiet "$work/home" /dev/null || failed=1; fi
    set -- $(echo "$out" | sed -n 's/^frame //p' | sed 's/ on / /') \
        $(echo "$out" | sed -n 's/^free //p')
    [ $# -eq 10 ] || { failed=1; continue; }
    fx=$1 fy=$2 fw=$3 fh=$4
    # The free part of the monitor named, or of the screen.
    ax=$7 ay=$8 aw=$9 ah=${10}
    case $expected in
        *@*)
            name=${expected#*@} expected=${expected%@*}
            place=$(echo "$monitors" | tr ' ' '\n' | sed -n "s/^\\*\\{0,1\\}$name=//p")
            mw=${place%%x*} rest=${place#*x}
            mh=${rest%%+*} rest=${rest#*+}
            mx=${rest%+*} my=${rest#*+}
            right=$((ax + aw < mx + mw ? ax + aw : mx + mw))
            bottom=$((ay + ah < my + mh ? ay + ah : my + mh))
            ax=$((ax > mx ? ax : mx)) ay=$((ay > my ? ay : my))
            aw=$((right - ax)) ah=$((bottom - ay))
            ;;
    esac
    # The window's own height, scaled as Qt scales it for the Xft.dpi and
    # the scale factor.
    if [ "$wm" != none ] && [ "$fh" -le "$(awk -v dpi="${dpi:-96}" -v factor="${scale:-1}" \
        'BEGIN { print int(450 * dpi / 96 * factor + 0.5) }')" ]; then
        echo "  no title bar: the frame is $fw x $fh"
        failed=1
    fi
    if [ "$expected" != centred ]; then
        # The offsets from the free part's near or far edges.
        ex=${expected%,*} ey=${expected#*,}
        fx=$((fx - ax)) fy=$((fy - ay))
        [ "${ex#-}" = "$ex" ] || fx=-$((aw - fx - fw))
        [ "${ey#-}" = "$ey" ] || fy=-$((ah - fy - fh))
        if [ "$fx,$fy" != "$expected" ]; then
            echo "  frame at $fx,$fy, not at $expected"
            failed=1
        fi
        continue
    fi
    # Centred where it fits (to the pixel: odd sizes round either way),
    # at the top or left edge where it does not.
    for axis in "x $fx $fw $ax $aw" "y $fy $fh $ay $ah"; do
        set -- $axis
        if [ "$3" -le "$5" ]; then
            off=$((2 * ($2 - $4) - ($5 - $3)))
            if [ "$off" -lt -1 ] || [ "$off" -gt 1 ]; then
                echo "  frame not centred in $1: at $2, size $3 in $5 from $4"
                failed=1
            fi
        elif [ "$2" -ne "$4" ]; then
            echo "  frame larger than the free part in $1 but not at its edge: at $2, not $4"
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
fluxbox|1280x800x24||centred|fullscreen maximized_vert,maximized_horz maximized_vert maximized_horz|idle moves
fluxbox|1280x800x24|-geometry -0-0|-0,-0|maximized_vert maximized_horz|moves
fluxbox|1280x800x24|-geometry +0-0|0,-0||moves
fluxbox|1280x800x24|-geometry -0+0|-0,0
fluxbox|1280x800x24|-geometry -10+20|-10,20
xfwm4|1280x800x24||centred|fullscreen maximized_vert,maximized_horz maximized_vert maximized_horz|idle
xfwm4|1280x800x24|-geometry -0-0|-0,-0|maximized_vert maximized_horz
xfwm4|1280x800x24|-geometry +0-0|0,-0
xfwm4|1280x800x24|-geometry -0+0|-0,0
xfwm4|1280x800x24|-geometry -10+20|-10,20
i3|1280x800x24||centred|fullscreen maximized_vert,maximized_horz|idle moves
i3|1280x800x24|-geometry -0-0|-0,-0||moves
i3|1280x800x24|-geometry +0+0|0,0||moves
i3|1280x800x24|-geometry -10+20|-10,20||moves
i3|640x480x24||centred||moves
awesome|1280x800x24||centred|key:super+m key:super+m|idle moves kept
awesome|1280x800x24|-geometry -0-0|-0,-0
awesome|1280x800x24|-geometry +0+0|0,0
awesome|640x480x24||centred||moves
icewm|1280x800x24||centred|fullscreen maximized_vert,maximized_horz maximized_vert maximized_horz|idle
icewm|1280x800x24|-geometry -0-0|-0,-0
icewm|1280x800x24|-geometry +0+0|0,0
icewm|1280x800x24|-geometry -10+20|-10,20
icewm|640x480x24||centred
none|2560x1024x24 LEFT=1280x1024+0+0 *RIGHT=1280x1024+1280+0||centred@RIGHT
openbox|2560x1024x24 LEFT=1280x1024+0+0 *RIGHT=1280x1024+1280+0||centred@RIGHT
fluxbox|2560x1024x24 LEFT=1280x1024+0+0 *RIGHT=1280x1024+1280+0||centred@RIGHT||moves
xfwm4|2560x1024x24 LEFT=1280x1024+0+0 *RIGHT=1280x1024+1280+0||centred@RIGHT
i3|2560x1024x24 LEFT=1280x1024+0+0 *RIGHT=1280x1024+1280+0||centred@RIGHT||moves
awesome|2560x1024x24 LEFT=1280x1024+0+0 *RIGHT=1280x1024+1280+0||centred@RIGHT||moves
icewm|2560x1024x24 LEFT=1280x1024+0+0 *RIGHT=1280x1024+1280+0||centred@RIGHT
none|3200x1080x24 *LEFT=1920x1080+0+0 RIGHT=1280x1024+1920+0|-geometry -0-0|-0,-0@RIGHT
openbox|3200x1080x24 *LEFT=1920x1080+0+0 RIGHT=1280x1024+1920+0|-geometry -0-0|-0,-0@RIGHT
openbox|3200x1080x24 *LEFT=1920x1080+0+0 RIGHT=1280x1024+1920+0|-geometry +0-0|0,-0@LEFT
i3|3200x1080x24 *LEFT=1920x1080+0+0 RIGHT=1280x1024+1920+0|-geometry -0-0|-0,-0@RIGHT||moves
awesome|3200x1080x24 *LEFT=1920x1080+0+0 RIGHT=1280x1024+1920+0|-geometry -0-0|-0,-0@RIGHT||moves
icewm|3200x1080x24 *LEFT=1920x1080+0+0 RIGHT=1280x1024+1920+0|-geometry -0-0|-0,-0@RIGHT
none|1920x1200x24 dpi=144||centred
openbox|1920x1200x24 dpi=144||centred
openbox|1920x1200x24 dpi=120||centred
openbox|1920x1200x24 dpi=192||centred
openbox|1920x1200x24 dpi=144|-geometry -0-0|-0,-0
fluxbox|1920x1200x24 dpi=144||centred||moves
xfwm4|1920x1200x24 dpi=144||centred
i3|1920x1200x24 dpi=144||centred||moves
awesome|1920x1200x24 dpi=144||centred||moves
icewm|1920x1200x24 dpi=144||centred
icewm|1920x1200x24 dpi=120||centred
icewm|1920x1200x24 dpi=192||centred
none|1920x1200x24 scale=1.5||centred
openbox|1920x1200x24 scale=1.5||centred
icewm|1920x1200x24 scale=1.5||centred
CASES
exit $failed
