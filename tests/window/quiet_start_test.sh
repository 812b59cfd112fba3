#!/bin/sh
# Started where XDG_RUNTIME_DIR is missing or not the user's own (sudo, su,
# ssh -X, containers), the real program must open its window on a real X
# server and print nothing and write nothing: not Qt's "XDG_RUNTIME_DIR not
# set" warning, not a runtime-USER directory (Qt makes it in TMPDIR, which
# is private here, so other programs' files never count), not the missing
# directory XDG_RUNTIME_DIR names. Nor, in a locale whose codeset is not
# UTF-8 (the C locale of a bare environment), Qt's note that it switched to
# UTF-8. Nor a D-Bus session bus of its own: with no bus named, D-Bus's X11
# autolaunch (dbus-x11, which desktops install) would write ~/.dbus and leave
# a bus running.
# The one writer let through is fontconfig, which rebuilds its cache in the
# user's cache folder whenever the system's is stale (a font package
# installed after it was built): every program that draws text does that,
# and whether it happens depends on the machine, not on the program.
#   quiet_start_test.sh RINGMARK
set -u
here=$(dirname "$0")
ringmark=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
listing() { (cd "$work" && find . -path ./err -prune -o -path ./cache/fontconfig -prune -o -print | sort); }

failed=0
# what is tried | home's mode | XDG_RUNTIME_DIR (under the work folder) |
# locale (LC_ALL)
while IFS='|' read -r what mode runtime locale; do
    [ -n "$what" ] || continue
    rm -rf "${work:?}"/*
    mkdir -m "$mode" "$work/home"
    mkdir -m 755 "$work/tmp" "$work/others" "$work/cache"
    # Someone else's, where the test may give it away (as root).
    chown nobody "$work/others" 2>/dev/null
    before=$(listing)
    settings="-u XDG_RUNTIME_DIR"
    [ -n "$runtime" ] && settings="XDG_RUNTIME_DIR=$work/$runtime"
    [ -n "$locale" ] && settings="$settings LC_ALL=$locale"
    # The program's own stderr goes to a file, apart from the tools'.
    # shellcheck disable=SC2086,SC2016 # settings are words; $0 is the inner sh's
    out=$(env -u DBUS_SESSION_BUS_ADDRESS $settings HOME="$work/home" TMPDIR="$work/tmp" \
        XDG_CACHE_HOME="$work/cache" sh "$here/../x_session.sh" \
        sh "$here/maps_window.sh" sh -c 'exec "$0" 2>"$1"' "$ringmark" "$work/err")
    status=$?
    echo "$what: $out" | tr '\n' ' '
    echo
    [ $status -eq 0 ] || failed=1
    if [ -s "$work/err" ]; then
        echo "  printed:"
        sed 's/^/    /' "$work/err"
        failed=1
    fi
    after=$(listing)
    if [ "$after" != "$before" ]; then
        echo "  wrote:"
        echo "$after" | grep -vxF "$before" | sed 's/^/    /'
        failed=1
    fi
done <<CASES
unset, a home only the user enters|700|
unset, a home others can read|755|
names a directory that does not exist|755|runtime
names a directory that is not the user's alone|755|others
unset, in the C locale|700||C
CASES
exit $failed
