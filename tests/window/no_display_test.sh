#!/bin/sh
# Started where no display can be reached, the program must say so in one
# plain line on stderr, naming every display it tried, and exit with status
# 1 (not abort with a core dump); and leave nothing behind, whatever
# runtime directory it was given. (Fontconfig's cache, which any program
# that opens fonts refreshes where the system's is stale, goes to a folder
# of its own that is not checked: whether it is written depends on the
# machine.)
#   no_display_test.sh RINGMARK
set -u
ringmark=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number that nobody serves.
n=4100
while [ -e "/tmp/.X11-unix/X$n" ] || xdpyinfo -display ":$n" >/dev/null 2>&1; do n=$((n + 1)); done

mkdir -m 755 "$work/home" "$work/others"
mkdir -m 700 "$work/tmp" "$work/own"
# Someone else's, where the test may give it away (as root).
chown nobody "$work/others" 2>/dev/null

failed=0
# runtime directory (XDG_RUNTIME_DIR under the work folder; none where
# empty) | what is tried | environment | arguments | what the line names
while IFS='|' read -r runtime what settings arguments names; do
    [ -n "$what" ] || continue
    place="-u XDG_RUNTIME_DIR"
    [ -n "$runtime" ] && place="XDG_RUNTIME_DIR=$work/$runtime"
    # shellcheck disable=SC2086 # the settings and arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $place \
        HOME="$work/home" TMPDIR="$work/tmp" XDG_CACHE_HOME="$work/cache" $settings \
        "$ringmark" $arguments \
        >"$work/out" 2>"$work/err"
    status=$?
    lines=$(wc -l <"$work/err")
    echo "$what, runtime directory ${runtime:-unset}: status $status: $(cat "$work/err")"
    if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "graphical display" "$work/err" ||
        ! grep -qF -- "$names" "$work/err" || [ -s "$work/out" ]; then
        echo "  expected exit status 1 and one line about the graphical display naming $names"
        failed=1
    fi
    left=$(find "$work/home" "$work/others" "$work/tmp" "$work/own" -mindepth 1)
    if [ -n "$left" ]; then
        echo "  left behind:"
        echo "$left" | sed 's/^/    /'
        echo "$left" | xargs rm -rf
        failed=1
    fi
done <<CASES
own|no DISPLAY||| DISPLAY is not set
own|a DISPLAY nobody serves|DISPLAY=:$n||":$n"
|a DISPLAY nobody serves|DISPLAY=:$n||":$n"
others|a DISPLAY nobody serves|DISPLAY=:$n||":$n"
own|-display nobody serves|DISPLAY=:0|-display :$n|":$n"
own|-platform xcb:display= nobody serves||-platform xcb:display=:$n|":$n"
own|Wayland without a compositor|QT_QPA_PLATFORM=wayland||"wayland-0"
|Wayland without a compositor|QT_QPA_PLATFORM=wayland||"wayland-0"
others|Wayland without a compositor|QT_QPA_PLATFORM=wayland||"wayland-0"
own|Wayland display that does not exist|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-0||"nowhere-0"
others|Wayland display that does not exist|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-0||"nowhere-0"
own|Wayland, then X11|QT_QPA_PLATFORM=wayland;xcb DISPLAY=:$n||"wayland-0", then the X11 display ":$n"
|Wayland, then X11|QT_QPA_PLATFORM=wayland;xcb DISPLAY=:$n||"wayland-0", then the X11 display ":$n"
own|a Wayland session|XDG_SESSION_TYPE=wayland DISPLAY=:$n||"wayland-0", then the X11 display ":$n"
own|a platform whose plugin is not installed|QT_QPA_PLATFORM=directfb||not installed
|a platform whose plugin is not installed|QT_QPA_PLATFORM=directfb||not installed
own|a framebuffer console without a framebuffer|QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0||"linuxfb
CASES
exit $failed
