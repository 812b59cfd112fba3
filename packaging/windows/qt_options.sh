# shellcheck shell=bash
# Qt for 64-bit Windows, built by packaging/qt_build.sh windows with
# Debian's mingw-w64: Core, Gui, Widgets, Test, the windows and offscreen
# platform plugins. RINGMARK_WINDOWS_QT_CACHE moves the cache (default
# /var/cache/ringmark-windows-qt).
name=Windows
cache=${RINGMARK_WINDOWS_QT_CACHE:-/var/cache/ringmark-windows-qt}
key_files=("$here/mingw_toolchain.cmake" "$here/qt_options.sh")
# The linker stamps every PE file with the time it links it; Windows reads
# nothing from the stamp.
no_stamp=-Wl,--no-insert-timestamp
options=(
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw_toolchain.cmake"
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DCMAKE_SHARED_LINKER_FLAGS=$no_stamp -DCMAKE_MODULE_LINKER_FLAGS=$no_stamp
    -DCMAKE_EXE_LINKER_FLAGS=$no_stamp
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
