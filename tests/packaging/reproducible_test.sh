#!/bin/sh
# Builds the .deb twice from the last commit, in two fresh clones in
# folders of different names, at different times and under different
# umasks, and checks that the two packages are byte-identical and that
# every time stamp in them is the commit's.
#   reproducible_test.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commit=$(git -C "$source" rev-parse HEAD)
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
if [ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
    echo "note: this checks commit $commit; uncommitted changes are not part of it"
fi

package() {  # package FOLDER UMASK: prints the path of the .deb
    (
        umask "$2"
        git clone --quiet --no-hardlinks "$source" "$1"
        git -C "$1" checkout --quiet --detach "$commit"
        cmake -S "$1" -B "$1/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRINGMARK_BENCH=OFF \
            >"$1.log" 2>&1 &&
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
first=$(package "$work/a" 022)
second=$(package "$work/second-checkout" 077)

if ! cmp "$first" "$second"; then
    # Show where they part: the archive members, the data listing, the files.
    for deb in "$first" "$second"; do
        mkdir "$deb.x" "$deb.x/data"
        (cd "$deb.x" && ar x "$deb" && tar -xzf data.tar.gz -C data)
        TZ=UTC ar tv "$deb" >"$deb.members"
        dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv >>"$deb.members"
    done
    diff "$first.members" "$second.members" || true
    diff -r "$first.x/data" "$second.x/data" || true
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
