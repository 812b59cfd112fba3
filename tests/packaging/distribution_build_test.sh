#!/bin/sh
# Configures and builds as a distribution does: tests off, build type None,
# the distribution's own flags in CXXFLAGS and LDFLAGS (here Debian 13's,
# with its _FORTIFY_SOURCE level, CPPFLAGS merged in as debhelper does). The
# configure step must look for nothing but the compiler, CMake's own tools
# and Qt (and what Qt's CMake files look for), define no test or benchmark,
# and the build must print no warning: the project's own hardening defaults
# give way to the given flags instead of redefining them.
#   distribution_build_test.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

CXXFLAGS="-g -O2 -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time -D_FORTIFY_SOURCE=3" \
LDFLAGS="-Wl,-z,relro -Wl,-z,now" \
    cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log"
    echo "configuring with tests off failed"
    exit 1
}
status=0
if grep -q "CMake Warning" "$work/configure.log"; then
    cat "$work/configure.log"
    echo "configuring with tests off printed a warning"
    status=1
fi

# Every program, library and package folder the configure step found,
# less the build's own: gzip for the manual page and changelogs, tar for
# the package's control member (both Essential on Debian), Qt's and
# xcb's.
found=$(sed -n 's/^\([A-Za-z0-9_]*\):\(FILEPATH\|PATH\)=.*/\1/p' "$work/build/CMakeCache.txt" |
    grep -vE '^(CMAKE_|RINGMARK_|GZIP$|TAR$|Qt6|OPENGL_|Vulkan_|XKB_|PKG_CONFIG_EXECUTABLE$|XCB_)' || true)
if [ -n "$found" ]; then
    echo "with tests off, the configure step still looked for:" $found
    status=1
fi
targets=$(cmake --build "$work/build" --target help | grep -E 'test|bench|startup|idle' || true)
if [ -n "$targets" ]; then
    echo "with tests off, these targets are still defined:" $targets
    status=1
fi

cmake --build "$work/build" --target ringmark_model >"$work/build.log" 2>&1 || {
    cat "$work/build.log"
    echo "building with the distribution's flags failed"
    exit 1
}
if grep -iE '\bwarning\b' "$work/build.log"; then
    echo "building with the distribution's flags printed warnings"
    status=1
fi
grep -q -- '-D_FORTIFY_SOURCE=3' "$work/build/model/CMakeFiles/ringmark_model.dir/flags.make" || {
    echo "the given -D_FORTIFY_SOURCE=3 did not reach the compiler"
    status=1
}
[ $status -eq 0 ] && echo "tests off: only the compiler, CMake and Qt looked for; the given flags build without a warning"
exit $status
