#!/bin/sh
# Installs the build into a temporary DESTDIR and checks that exactly the
# expected files arrive and that the desktop entry and the metainfo validate.
#   install_test.sh BUILD_DIR
set -eu
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

id=org.ringmark.ringmark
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
# The whole tree, so the metainfo's id, desktop entry and icon must agree.
# Any remark fails, down to the pedantic ones.
remarks=$(appstreamcli validate-tree --pedantic --no-net "$stage" 2>&1) || true
if echo "$remarks" | grep -qE '^ *[EWIP]: '; then
    echo "$remarks"
    echo "appstreamcli has remarks on the installed metainfo"
    exit 1
fi
echo "install layout, desktop entry and metainfo are valid"
