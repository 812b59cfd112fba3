#!/bin/sh
# Started where no display can be reached, the program must say so in one
# plain line on stderr and exit with status 1 (not abort with a core dump).
#   no_display_test.sh RINGMARK
set -u
ringmark=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number that nobody serves.
n=4100
while [ -e "/tmp/.X11-unix/X$n" ] || xdpyinfo -display ":$n" >/dev/null 2>&1; do n=$((n + 1)); done

failed=0
# what is tried | environment
while IFS='|' read -r what settings; do
    [ -n "$what" ] || continue
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$work" $settings "$ringmark" >"$work/out" 2>"$work/err"
    status=$?
    lines=$(wc -l <"$work/err")
    echo "$what: status $status: $(cat "$work/err")"
    if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "graphical display" "$work/err" ||
        [ -s "$work/out" ]; then
        echo "  expected exit status 1 and one line about the graphical display"
        failed=1
    fi
done <<CASES
no DISPLAY|
a DISPLAY nobody serves|DISPLAY=:$n
Wayland without a compositor|QT_QPA_PLATFORM=wayland
Wayland display that does not exist|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-0
a platform whose plugin is not installed|QT_QPA_PLATFORM=directfb
CASES
exit $failed
