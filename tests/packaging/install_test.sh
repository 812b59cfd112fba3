#!/bin/sh
# Installs the build into a temporary DESTDIR and checks that exactly the
# expected files arrive (the program's, none of a Debian package's own: no
# copyright, no records of changes, no lintian overrides), that the desktop
# entry, the metainfo and the manual page pass their validators without a
# single remark, and that every file that names a version names the
# project's.
#   install_test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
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
    echo /usr/share/man/man1/ringmark.1.gz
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
# Two exceptions. The project has no homepage, and a placeholder address is
# worse than none, so AppStream 1.0 (Debian 13) may miss it. And by the
# validator's own version: AppStream 1.0 wants the developer as <developer
# id><name> and calls <developer_name> deprecated; 0.16 (Debian 12) predates
# <developer> and only notes it as unknown. Readers that predate it ignore
# it, so 0.16 may say just that.
remarks=$(echo "$remarks" | grep -v '^ *W: [^ ]*:~: url-homepage-missing$' || true)
appstream=$(appstreamcli --version | sed -n 's/^AppStream[^0-9]*\([0-9][0-9.]*\).*/\1/p' | head -n 1)
if dpkg --compare-versions "$appstream" lt 1.0; then
    remarks=$(echo "$remarks" | grep -v '^ *I: [^ ]*:[0-9]*: unknown-tag developer$' || true)
fi
if echo "$remarks" | grep -qE '^ *[EWIP]: '; then
    echo "$remarks"
    echo "appstreamcli has remarks on the installed metainfo"
    exit 1
fi

# The manual page renders without a complaint from groff or man.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$stage/usr/share/man/man1/ringmark.1.gz" 2>&1 >/dev/null)
if [ -n "$man_warnings" ]; then
    echo "$man_warnings"
    echo "the manual page has formatting problems"
    exit 1
fi

# The page as man shows it on an 80-column terminal, bold (X\bX) and
# italic (_\bX) kept as overstrikes (groff 1.23, Debian 13's, would write
# terminal escapes instead): every option name is bold and whole on one
# line, and the page ends with SEE ALSO.
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING=1 GROFF_NO_SGR=1 man -l "$stage/usr/share/man/man1/ringmark.1.gz" 2>/dev/null)
bold() { printf '%s' "$1" | sed 's/[^ ]/&\x08&/g'; }
for option in -h --help --version -platform -display -geometry -style -reverse -platformtheme \
    -platformpluginpath -plugin -session -stylesheet -qwindowgeometry -qwindowtitle -qwindowicon \
    -widgetcount -testability -name -title -icon -visual -nograb -dograb; do
    printf '%s' "$page" | grep -qF -- "$(bold "$option")" || {
        echo "the manual page does not show $option in bold, whole on one line"
        exit 1
    }
done
printf '%s' "$page" | grep -qF "$(bold "SEE ALSO")" || {
    echo "the manual page has no SEE ALSO section"
    exit 1
}

# The version is written once, in CMake; everything that names it agrees.
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$stage/usr/share/metainfo/$id.metainfo.xml" | head -n 1)
man_version=$(zcat "$stage/usr/share/man/man1/ringmark.1.gz" | sed -n 's/^\.TH .*"Ringmark \([^"]*\)".*/\1/p')
for found in "metainfo release:$release" "manual page:$man_version"; do
    if [ "${found#*:}" != "$version" ]; then
        echo "the ${found%%:*} names version '${found#*:}', the project is $version"
        exit 1
    fi
done
echo "install layout, desktop entry, metainfo and manual page are valid; all name version $version"
