#!/bin/sh
# Started where no display can be reached, the program must say so in one
# plain line on stderr, naming every display it tried, and exit with status
# 1 (not abort with a core dump).
#   no_display_test.sh RINGMARK
set -u
ringmark=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number that nobody serves.
n=4100
while [ -e "/tmp/.X11-unix/X$n" ] || xdpyinfo -display ":$n" >/dev/null 2>&1; do n=$((n + 1)); done

failed=0
# what is tried | environment | arguments | what the line names
while IFS='|' read -r what settings arguments names; do
    [ -n "$what" ] || continue
    # shellcheck disable=SC2086 # settings and arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$work" $settings "$ringmark" $arguments >"$work/out" 2>"$work/err"
    status=$?
    lines=$(wc -l <"$work/err")
    echo "$what: status $status: $(cat "$work/err")"
    if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "graphical display" "$work/err" ||
        ! grep -qF -- "$names" "$work/err" || [ -s "$work/out" ]; then
        echo "  expected exit status 1 and one line about the graphical display naming $names"
        failed=1
    fi
done <<CASES
no DISPLAY||| DISPLAY is not set
a DISPLAY nobody serves|DISPLAY=:$n||":$n"
-display nobody serves|DISPLAY=:0|-display :$n|":$n"
-platform xcb:display= nobody serves||-platform xcb:display=:$n|":$n"
Wayland without a compositor|QT_QPA_PLATFORM=wayland||"wayland-0"
Wayland display that does not exist|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-0||"nowhere-0"
Wayland, then X11|QT_QPA_PLATFORM=wayland;xcb DISPLAY=:$n||"wayland-0", then the X11 display ":$n"
a Wayland session|XDG_SESSION_TYPE=wayland DISPLAY=:$n||"wayland-0", then the X11 display ":$n"
a platform whose plugin is not installed|QT_QPA_PLATFORM=directfb||not installed
a framebuffer console without a framebuffer|QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0||"linuxfb
CASES
exit $failed
