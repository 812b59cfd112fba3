#!/bin/sh
# Builds the .deb of the last commit again, in a fresh clone in another
# folder, on a filesystem of another kind and at another time, and checks
# that it is byte-identical to the package the build folder made (DEB_DIR,
# the deb_builds fixture) and that every time stamp in it is the commit's.
# Where the work tree has uncommitted changes, the build folder's package is
# not the commit's, so the commit is built in two clones instead, the first
# beside DEB_DIR.
#   reproducible_test.sh SOURCE_DIR DEB_DIR
# Both builds run under this process's umask: the .deb's outer archive
# records the modes its members were written with (dpkg-buildpackage, too,
# builds under one fixed umask, 022).
set -eu
source=$1
deb_dir=$2
# The filesystem shows in what the build sees: a directory's size is 4096
# on ext4 and a few bytes per entry on a tmpfs (/dev/shm on Debian, /tmp on
# Debian 13). So the second copy goes to the first of these folders whose
# filesystem is of another kind than the build folder's.
here=$(stat -f -c %T "$deb_dir")
work=
for folder in /dev/shm "${TMPDIR:-/tmp}" "$(dirname "$deb_dir")"; do
    if [ -d "$folder" ] && [ -w "$folder" ] && [ "$(stat -f -c %T "$folder")" != "$here" ]; then
        work=$(mktemp -d -p "$folder")
        break
    fi
done
[ -n "$work" ] || {
    echo "no writable folder on a filesystem other than $here (the build folder's) for the second build"
    exit 1
}
beside=$(mktemp -d "$deb_dir.XXXXXX")
trap 'rm -rf "$work" "$beside"' EXIT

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
    first=$(package "$beside/first-checkout")
fi
second=$(package "$work/second-checkout")
echo "built on $here and on $(stat -f -c %T "$work")"

if ! cmp "$first" "$second"; then
    # Show where they part: the control fields, the archive members, the data
    # listing, the files.
    for side in first second; do
        eval deb=\$$side
        mkdir -p "$work/$side/data"
        (cd "$work/$side" && ar x "$deb" && tar -xzf data.tar.gz -C data)
        dpkg-deb --field "$deb" >"$work/$side.members"
        TZ=UTC ar tv "$deb" >>"$work/$side.members"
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
