#!/bin/sh
# Builds the Debian package from the build's CPack configuration into
# OUT_DIR, for the package tests that use it, and checks its name and its
# control fields, Installed-Size among them: dpkg-gencontrol's figure for
# its files, whatever filesystem the build folder is on.
# The version is debian/changelog's newest.
#   deb_build.sh BUILD_DIR OUT_DIR DEBIAN_CHANGELOG
set -eu
build=$1
out=$2
version=$(dpkg-parsechangelog -l "$3" -S Version)
rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
deb="$out/ringmark_${version#*:}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || {
    echo "cpack made no $(basename "$deb"):"
    ls "$out"
    exit 1
}
echo "built $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Installed-Size Section Maintainer Depends Recommends
installed_size=$(sh "$(dirname "$0")/installed_size.sh" "$deb")
[ "$(dpkg-deb --field "$deb" Installed-Size)" = "$installed_size" ] || {
    echo "Installed-Size is not $installed_size, as dpkg-gencontrol counts the package's files"
    exit 1
}
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || {
    echo "the package's Version is not $version (debian/changelog's)"
    exit 1
}
dpkg-deb --field "$deb" Depends | grep -q "libqt6widgets6" || {
    echo "Depends lacks the Qt libraries: shlibdeps did not run"
    exit 1
}
# The designed face is recommended with one alternative for each Debian
# release; on this one it must resolve, and to a package that holds it.
recommends=$(dpkg-deb --field "$deb" Recommends)
apt-get -s -q satisfy "$recommends" >"$out/satisfy.log" 2>&1 || {
    cat "$out/satisfy.log"
    echo "Recommends \"$recommends\" does not resolve on this release"
    exit 1
}
echo "$recommends" | grep -q "fonts-liberation-sans-narrow" || {
    echo "Recommends does not name Debian 13's package of Liberation Sans Narrow"
    exit 1
}
