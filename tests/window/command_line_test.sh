#!/bin/sh
# The real program's command line, with no display and on a real X server:
# --help and --version answer on stdout and exit 0 without opening a
# window; an unknown option or argument gets one line on stderr naming it
# and exit status 2; the platforms that show nothing say so in one line and
# exit 1 in place of running unseen until killed.
#   command_line_test.sh RINGMARK VERSION
# (It runs itself a second time inside a private X server, with --on-x.)
set -u
here=$(dirname "$0")
ringmark=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases() {
    # where (none, x or both) | environment | arguments | exit status |
    # text in stdout | text in the one line of stderr
    cat <<CASES
both||--help|0|man ringmark|
both||-h|0|-platform NAME|
both||--version|0|ringmark $version|
both||--version|0|Copyright (C) 2026 The Ringmark developers|
both||--version|0|License MIT|
both||--help|0|reportbug ringmark|
both||-- OUT.png|2||unexpected argument 'OUT.png'
both||-- -platform offscreen|2||unexpected argument '-platform'
none||--|1||needs a graphical display
both||--frobnicate|2||unknown option '--frobnicate'; see 'ringmark --help'
x||-reverse -frobnicate|2||unknown option '-frobnicate'
both||OUT.png|2||unexpected argument 'OUT.png'
both||-geometry|2||option '-geometry' needs a value
both||-platform offscreen|1||"offscreen" platform shows no window
both||--platform minimal|1||"minimal" platform shows no window
both|QT_QPA_PLATFORM=offscreen||1||"offscreen" platform shows no window
CASES
}

failed=0
where=none
if [ "${3:-}" = --on-x ]; then
    where=x
else
    unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE
fi
while IFS='|' read -r at settings arguments status out err; do
    [ "$at" = both ] || [ "$at" = "$where" ] || continue
    # shellcheck disable=SC2086 # settings and arguments are words
    env -u QT_QPA_PLATFORM $settings timeout 20 "$ringmark" $arguments \
        >"$work/out" 2>"$work/err"
    got=$?
    echo "$where: ${settings:+$settings }ringmark $arguments: status $got: $(head -n 1 "$work/err")"
    problem=""
    [ "$got" -eq "$status" ] || problem="exit status $got, not $status"
    if [ -n "$out" ]; then
        grep -qF -- "$out" "$work/out" || problem="$problem; stdout lacks '$out'"
    elif [ -s "$work/out" ]; then
        problem="$problem; stdout not empty"
    fi
    if [ -n "$err" ]; then
        { [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF -- "$err" "$work/err"; } ||
            problem="$problem; stderr is not one line with '$err'"
    elif [ -s "$work/err" ]; then
        problem="$problem; stderr not empty"
    fi
    [ -z "$problem" ] || { echo "  $problem"; failed=1; }
done <<EOF2
$(cases)
EOF2

# The same on a real X server, where Qt's own options must still start the
# window.
if [ "$where" = none ]; then
    sh "$here/../x_session.sh" sh "$0" "$ringmark" "$version" --on-x || failed=1
else
    out=$(sh "$here/maps_window.sh" "$ringmark" -reverse --style Fusion -style=Fusion \
        -platform xcb -display "$DISPLAY" -nograb -platformtheme none -widgetcount --)
    echo "x: Qt's own options: $out" | tr '\n' ' '
    echo
    case $out in *"no viewable"*) failed=1 ;; esac
fi
exit $failed
