#!/bin/sh
# Installs the build into a temporary DESTDIR and checks that exactly the
# expected files arrive and that the desktop entry and the metainfo validate.
#   install_test.sh BUILD_DIR
set -eu
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

id=org.ringmark.Ringmark
expected=$(mktemp)
actual=$(mktemp)
{
    echo /usr/bin/ringmark
    echo /usr/share/applications/$id.desktop
    echo /usr/share/metainfo/$id.metainfo.xml
    echo /usr/share/doc/ringmark/copyright
    echo /usr/share/icons/hicolor/scalable/apps/$id.svg
    for size in 16 22 24 32 48 64 128 256; do
        echo /usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    done
} | sort >"$expected"
(cd "$stage" && find . -type f -o -type l) | sed 's|^\.||' | sort >"$actual"
if ! diff -u "$expected" "$actual"; then
    echo "installed files differ from the expected list (- expected, + installed)"
    exit 1
fi

# Every PNG has the size its folder names.
for size in 16 22 24 32 48 64 128 256; do
    file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" || {
        echo "icon ${size}x${size} has the wrong size"
        exit 1
    }
done

desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/$id.metainfo.xml"
echo "install layout, desktop entry and metainfo are valid"
