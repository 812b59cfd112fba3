#!/bin/sh
# The real program on a real X server, without a window manager and under
# openbox, on screens larger and smaller than the window: its title must be
# exact, and its whole frame centred, or where it does not fit, its title
# bar and left edge on screen.
#   window_under_x_test.sh RINGMARK
set -u
here=$(dirname "$0")
ringmark=$1
failed=0
# window manager, screen
for case in "none 1280x1024x24" "openbox 1280x1024x24" "openbox 800x400x24" "openbox 640x400x24"; do
    set -- $case
    wm=$1 screen=$2
    flag=""
    [ "$wm" = openbox ] && flag=--wm
    out=$(sh "$here/../x_session.sh" $flag --screen "$screen" sh "$here/maps_window.sh" "$ringmark")
    status=$?
    echo "$wm $screen: $out" | tr '\n' ' '
    echo
    set -- $(echo "$out" | sed -n 's/^frame //p' | sed 's/ on / /')
    [ $status -eq 0 ] || failed=1
    [ $# -eq 6 ] || { failed=1; continue; }
    fx=$1 fy=$2 fw=$3 fh=$4 sw=$5 sh=$6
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
done
exit $failed
