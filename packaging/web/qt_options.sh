# shellcheck shell=bash
# Qt for the browser (WebAssembly), built by packaging/qt_build.sh web with
# Debian's emscripten: Core, Gui, Widgets and the OpenGL module the browser
# platform plugin draws through (WebGL), static, without threads.
# RINGMARK_WEB_QT_CACHE moves the cache (default /var/cache/ringmark-web-qt).
name="the browser (WebAssembly)"
cache=${RINGMARK_WEB_QT_CACHE:-/var/cache/ringmark-web-qt}
key_files=("$here/qt_options.sh" "$here/emscripten_env.sh")

# shellcheck source=emscripten_env.sh
. "$here/emscripten_env.sh"

options=(
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    # Smaller code over faster code: the page is downloaded at every first
    # visit, and the program does little work.
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_thread=OFF
    # Modules the program does not use; its tests in the browser drive the
    # page itself, so Qt Test is not needed either.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_sessionmanager=OFF
    # In this Qt the browser platform's backing store is built only with
    # OpenGL: it draws the window through WebGL.
    -DINPUT_opengl=es2
    # emscripten's ports would download these: Qt's own copies instead.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON
)
