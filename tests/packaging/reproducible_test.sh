#!/bin/sh
# Builds the .deb of the last commit again, in a fresh clone in another
# folder and at another time, and checks that it is byte-identical to the
# package the build folder made (DEB_DIR, the deb_builds fixture) and that
# every time stamp in it is the commit's. Where the work tree has
# uncommitted changes, the build folder's package is not the commit's, so
# the commit is built in two clones instead.
#   reproducible_test.sh SOURCE_DIR DEB_DIR
# Both builds run under this process's umask: the .deb's outer archive
# records the modes its members were written with (dpkg-buildpackage, too,
# builds under one fixed umask, 022).
set -eu
source=$1
deb_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commit=$(git -C "$source" rev-parse HEAD)
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}

package() {  # package FOLDER: builds the commit there, prints the .deb's path
    (
        git clone --quiet --no-hardlinks "$source" "$1"
        git -C "$1" checkout --quiet --detach "$commit"
        # Only what the package holds: no tests, and cpack must not build
        # every target first, as it does by default.
        cmake -S "$1" -B "$1/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
            -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$1.log" 2>&1 &&
            cmake --build "$1/build" --parallel "$(nproc)" --target ringmark_package_files \
                >>"$1.log" 2>&1 &&
            (cd "$1/build" && cpack -G DEB >>"$1.log" 2>&1)
    ) || {
        cat "$1.log" >&2
        echo "building the package in $1 failed" >&2
        exit 1
    }
    ls "$1"/build/ringmark_*.deb
}

if [ -z "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
    first=$(ls "$deb_dir"/ringmark_*.deb)
    echo "comparing the build folder's package with one built in a fresh clone"
else
    echo "the work tree has uncommitted changes: building commit $commit in two clones"
    first=$(package "$work/a")
fi
second=$(package "$work/second-checkout")

if ! cmp "$first" "$second"; then
    # Show where they part: the archive members, the data listing, the files.
    for side in first second; do
        eval deb=\$$side
        mkdir -p "$work/$side/data"
        (cd "$work/$side" && ar x "$deb" && tar -xzf data.tar.gz -C data)
        TZ=UTC ar tv "$deb" >"$work/$side.members"
        dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv >>"$work/$side.members"
    done
    diff "$work/first.members" "$work/second.members" || true
    diff -r "$work/first/data" "$work/second/data" || true
    echo "two builds of commit $commit gave different packages"
    exit 1
fi

stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
others=$(dpkg-deb --fsys-tarfile "$first" | TZ=UTC tar -tv | grep -v " $stamp " || true)
if [ -n "$others" ]; then
    echo "members not stamped with the commit time $stamp:"
    echo "$others"
    exit 1
fi
echo "two builds of commit $commit gave the same package, $(stat -c %s "$first") bytes," \
    "every file stamped $stamp UTC"
