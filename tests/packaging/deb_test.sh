#!/bin/sh
# Builds the .deb, installs it with dpkg, starts `ringmark` from PATH under
# Xvfb, then removes the package and checks that none of its files remain.
#   deb_test.sh BUILD_DIR MAPS_WINDOW_SCRIPT
# Needs root (dpkg -i); exits 77 (skipped) otherwise.
set -eu
build=$1
maps_window=$2
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: installing a .deb needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' ringmark 2>/dev/null | grep -q "install ok installed"; then
    echo "SKIPPED: a ringmark package is already installed on this machine; not touching it"
    exit 77
fi

work=$(mktemp -d)
trap 'dpkg -r ringmark >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/ringmark_*.deb)
echo "built $(basename "$deb")"

dpkg-deb --field "$deb" Package Version Section Maintainer Depends
dpkg-deb --field "$deb" Depends | grep -q "libqt6widgets6" || {
    echo "Depends lacks the Qt libraries: shlibdeps did not run"
    exit 1
}

dpkg -i "$deb" >/dev/null
files=$(dpkg -L ringmark | while read -r path; do [ -f "$path" ] && echo "$path"; done)
[ "$(command -v ringmark)" = /usr/bin/ringmark ] || {
    echo "ringmark is not on PATH after install"
    exit 1
}
sh "$(dirname "$0")/../x_session.sh" sh "$maps_window" ringmark

dpkg -r ringmark >/dev/null
for path in $files; do
    if [ -e "$path" ]; then
        echo "left behind after dpkg -r: $path"
        exit 1
    fi
done
echo "installed, started from PATH and removed cleanly ($(echo "$files" | wc -l) files)"
