#!/usr/bin/env bash
# Builds Qt for another platform from Debian's own qt6-base source, with
# Debian's patches applied as Debian's own build applies them, into a cache
# outside the clone, and prints the install folder. Only what the program
# and its tests use is built; packaging/PLATFORM/qt_options.sh says what.
#
#   packaging/qt_build.sh windows    (Debian's mingw-w64)
#   packaging/qt_build.sh web        (Debian's emscripten)
#
# The cache folder is keyed by the source package's version, the configure
# options and the files they name (the toolchain), so a change of any of
# them builds anew; a build goes to a temporary folder that is renamed into
# place only when it is complete, under a lock, so two runs never write one
# folder. The options file names the variable that moves the cache.
#
# The build is reproducible: built again, anywhere, from the same source
# package with the same options and toolchain, Qt comes out with the same
# bytes. Paths of the build are mapped to fixed ones, every date Qt's tools
# write is the source package's own (SOURCE_DATE_EPOCH), and the options
# file adds what its linker needs.
set -euo pipefail
packaging=$(cd "$(dirname "$0")" && pwd)
platform=${1:?usage: packaging/qt_build.sh windows|web}
here=$packaging/$platform

# The same Qt as the host's: its moc, rcc and uic serve the cross build.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
source_version=${host_version%-*}           # 6.4.2+dfsg
qt_version=${source_version%%+*}            # 6.4.2

# Sets: name (what the build makes, for the log), cache, options, and
# key_files (files whose content the build depends on, the toolchain).
# shellcheck source=/dev/null
. "$here/qt_options.sh"

# The key leaves out where this clone is.
key=$qt_version-$( (echo "$host_version"; printf '%s\n' "${options[@]}" | sed "s|$packaging|.|g"
    cat "${key_files[@]}" "$0") | sha256sum | cut -c1-12)
prefix=$cache/qt-$key

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# Under the lock no other run builds: a build folder left here is from a
# run that was stopped.
rm -rf "$cache"/build.*
work=$(mktemp -d "$cache/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/build.log
echo "Building Qt $qt_version for $name into $prefix (log: $log)" >&2

# Debian's source package from the same archive this machine installs
# from, through a private sources list: the machine's own apt set-up is
# left as it is. apt checks the files against the archive's signed index;
# dpkg-source unpacks them with Debian's patch series applied.
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p "$work/apt/lists/partial"
echo "deb-src $mirror $codename main" >"$work/apt/sources.list"
apt_private=(-o Dir::Etc::sourcelist="$work/apt/sources.list" -o Dir::Etc::sourceparts=-
             -o Dir::State::Lists="$work/apt/lists" -o APT::Sandbox::User=root)
apt-get "${apt_private[@]}" update -q >>"$log" 2>&1
(cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$host_version") >>"$log" 2>&1
src=$work/qtbase
dpkg-source --no-check -x "$work/qt6-base_${host_version#*:}.dsc" "$src" >>"$log" 2>&1

# Fixed places for the paths a build writes into what it makes (debug
# information, assertion texts), and the source package's date for every
# date its tools write.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
prefix_map="-ffile-prefix-map=$src=/usr/src/qtbase -ffile-prefix-map=$work/build=/usr/src/qtbase/build"
cmake -S "$src" -B "$work/build" "${options[@]}" -DCMAKE_INSTALL_PREFIX="$work/install" \
    -DCMAKE_C_FLAGS="$prefix_map" -DCMAKE_CXX_FLAGS="$prefix_map" >>"$log" 2>&1
cmake --build "$work/build" --parallel "$(nproc)" >>"$log" 2>&1
cmake --install "$work/build" >>"$log" 2>&1
echo "$host_version" >"$work/install/.complete"
rm -rf "$prefix"
mv "$work/install" "$prefix"
# Earlier keys are of no further use.
find "$cache" -mindepth 1 -maxdepth 1 -name 'qt-*' ! -name "qt-$key" -exec rm -rf {} +
echo "$prefix"
