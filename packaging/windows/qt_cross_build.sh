#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, with
# Debian's mingw-w64, into a cache outside the clone, and prints the install
# folder. Only what the program and its tests use is built: Core, Gui,
# Widgets, Test, the windows and offscreen platform plugins.
#
#   packaging/windows/qt_cross_build.sh
#
# The cache folder is keyed by the source version, the configure options
# and the toolchain file, so a change of any of them builds anew; a build goes to a temporary folder that is renamed into place only
# when it is complete, under a lock, so two runs never write one folder.
# RINGMARK_WINDOWS_QT_CACHE moves the cache (default
# /var/cache/ringmark-windows-qt).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${RINGMARK_WINDOWS_QT_CACHE:-/var/cache/ringmark-windows-qt}

# The same Qt as the host's: its moc, rcc and uic serve the cross build.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
source_version=${host_version%-*}           # 6.4.2+dfsg
qt_version=${source_version%%+*}            # 6.4.2

options=(
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw_toolchain.cmake"
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Modules the program does not use.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_sessionmanager=OFF
    # Switching the opengl feature off leaves dynamicgl on and the windows
    # plugin does not compile; saying there is no OpenGL does it right.
    -DINPUT_opengl=no
    # Debian's +dfsg source drops the wintab headers.
    -DFEATURE_tabletevent=OFF
    # Libraries Windows lacks come from Qt's own copies; FreeType also
    # gives the offscreen platform the window tests run on.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON
)
# The key leaves out where this clone is.
key=$qt_version-$( (printf '%s\n' "${options[@]}" | sed "s|$here|.|"
    cat "$here/mingw_toolchain.cmake") | sha256sum | cut -c1-12)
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
echo "Building Qt $qt_version for Windows into $prefix (30-60 minutes; log: $log)" >&2

# Debian's source package from the same archive this machine installs
# from, through a private sources list: the machine's own apt set-up is
# left as it is.
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p "$work/apt/lists/partial"
echo "deb-src $mirror $codename main" >"$work/apt/sources.list"
apt_private=(-o Dir::Etc::sourcelist="$work/apt/sources.list" -o Dir::Etc::sourceparts=-
             -o Dir::State::Lists="$work/apt/lists" -o APT::Sandbox::User=root)
apt-get "${apt_private[@]}" update -q >>"$log" 2>&1
(cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$host_version") >>"$log" 2>&1
tar -xf "$work"/qt6-base_"$source_version".orig.tar.xz -C "$work"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -n1)
cmake -S "$src" -B "$work/build" "${options[@]}" -DCMAKE_INSTALL_PREFIX="$work/install" >>"$log" 2>&1
cmake --build "$work/build" --parallel "$(nproc)" >>"$log" 2>&1
cmake --install "$work/build" >>"$log" 2>&1
echo "$qt_version" >"$work/install/.complete"
rm -rf "$prefix"
mv "$work/install" "$prefix"
# Earlier keys are of no further use.
find "$cache" -mindepth 1 -maxdepth 1 -name 'qt-*' ! -name "qt-$key" -exec rm -rf {} +
echo "$prefix"
