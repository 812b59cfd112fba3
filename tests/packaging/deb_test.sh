#!/bin/sh
# Installs the .deb into a scratch root with a package database of its own
# (dpkg --root), never into the machine's; starts `ringmark` from that
# root's PATH under a private X server; then purges the package and checks
# that nothing of it is left.
#   deb_test.sh DEB_DIR MAPS_WINDOW_SCRIPT
set -eu
deb=$(ls "$1"/ringmark_*.deb)
maps_window=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

admin="$root/var/lib/dpkg"
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
touch "$admin/status" "$admin/available"
# The scratch database knows none of the machine's packages: the
# dependencies (Qt, the font) are the machine's, installed but not recorded
# there, hence --force-depends.
scratch_dpkg() {
    force=depends
    [ "$(id -u)" -eq 0 ] || force=depends,not-root
    dpkg --root="$root" --log="$root/dpkg.log" --force-"$force" "$@" >>"$root/dpkg.out" 2>&1 || {
        cat "$root/dpkg.out"
        echo "dpkg $* failed"
        exit 1
    }
}

scratch_dpkg --install "$deb"
status=$(dpkg-query --admindir="$admin" -W -f='${Status}' ringmark)
[ "$status" = "install ok installed" ] || {
    echo "after install the scratch database says: $status"
    exit 1
}
files=$(dpkg-query --admindir="$admin" -L ringmark | while read -r path; do
    [ -d "$root$path" ] || echo "$path"
done)
for path in $files; do
    [ -f "$root$path" ] || {
        echo "listed but not installed: $path"
        exit 1
    }
done

PATH="$root/usr/bin:$PATH"
export PATH
[ "$(command -v ringmark)" = "$root/usr/bin/ringmark" ] || {
    echo "ringmark is not on PATH after install"
    exit 1
}
sh "$(dirname "$0")/../x_session.sh" sh "$maps_window" ringmark

scratch_dpkg --purge ringmark
left=$(cd "$root" && find . -mindepth 1 ! -path './var' ! -path './var/lib' ! -path './var/lib/dpkg' \
    ! -path './var/lib/dpkg/*' ! -name dpkg.log ! -name dpkg.out)
if [ -n "$left" ]; then
    echo "left behind after dpkg --purge:"
    echo "$left"
    exit 1
fi
echo "installed into a scratch root, started from PATH and purged cleanly ($(echo "$files" | wc -l) files)"
