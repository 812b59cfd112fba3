#!/bin/sh
# Makes a release and packages it as Debian does, in a clone of the work
# tree (its commit plus any uncommitted changes to tracked files): tags it
# (packaging/release.sh tag), makes the upstream tarball from the tag twice
# and with uscan (debian/watch), which must give the same bytes and no
# debian/, builds the source package (.dsc) from that tarball, then the
# binary package from the .dsc with dpkg-buildpackage, as a user that is
# not root, with no network. Then checks the result: lintian on the .dsc
# and both .changes reports no error or warning (lintian_clean.sh), the
# program carries the hardening dpkg-buildflags asks for, and the package
# holds the same files, version and relationships as the CPack one
# (DEB_DIR, the deb_builds fixture).
#   source_package_test.sh SOURCE_DIR DEB_DIR HARDENING_CHECK
# DEB_BUILD_OPTIONS passes through; the suite sets nocheck, since it runs
# the tests itself.
set -eu
source=$1
deb_dir=$2
hardening=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# The release: the work tree's state committed in a clone, then released
# as a maintainer does, by writing the release's CHANGELOG entry last (here
# one more change in it), and tagged (a tag of the same name, from the
# repository, gives way to it).
clone="$work/clone"
git clone --quiet --no-hardlinks "$source" "$clone"
git -C "$source" diff HEAD --binary >"$work/changes.diff"
as_tester() { git -C "$clone" -c user.name=Test -c user.email=test@localhost "$@"; }
if [ -s "$work/changes.diff" ]; then
    git -C "$clone" apply --index "$work/changes.diff"
    as_tester commit --quiet -m "Work tree"
fi
version=$(dpkg-parsechangelog -l "$clone/debian/changelog" -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
sed -i "0,/^## $upstream (/{/^## $upstream (/{n;a\\
- Packaged by the source package test.
}}" "$clone/CHANGELOG"
as_tester commit --quiet -m "Release $upstream" CHANGELOG
git -C "$clone" tag -d "v$upstream" >/dev/null 2>&1 || true
GIT_COMMITTER_NAME=Test GIT_COMMITTER_EMAIL=test@localhost "$clone/packaging/release.sh" tag
[ "$(git -C "$clone" rev-parse "v$upstream^{commit}")" = "$(git -C "$clone" rev-parse HEAD)" ] || {
    echo "release.sh tag did not tag the commit that wrote the release's entry last"
    exit 1
}
[ "$(git -C "$clone" cat-file -t "v$upstream")" = tag ] || {
    echo "release.sh tag made no annotated tag v$upstream"
    exit 1
}

# The upstream tarball: twice from the tag, once by uscan; one set of bytes.
tarball="ringmark-$upstream.tar.xz"
mkdir "$work/again" "$work/uscan"
"$clone/packaging/release.sh" tarball "v$upstream" "$work" >/dev/null
"$clone/packaging/release.sh" tarball "v$upstream" "$work/again" >/dev/null
(cd "$clone" && uscan --no-conf --download-current-version --destdir "$work/uscan") >"$work/uscan.log" 2>&1 || {
    cat "$work/uscan.log"
    echo "uscan found no release with debian/watch"
    exit 1
}
for other in "$work/again/$tarball" "$work/uscan/$tarball"; do
    cmp -s "$work/$tarball" "$other" || {
        echo "$other differs from the first $tarball"
        exit 1
    }
done
if tar -tJf "$work/$tarball" | grep "^ringmark-$upstream/debian/"; then
    echo "$tarball holds debian/"
    exit 1
fi
echo "$tarball: the same bytes from the tag twice and from uscan, without debian/"

# The source package from the tarball and the packaging.
ln -s "$tarball" "$work/ringmark_$upstream.orig.tar.xz"
tar -xJf "$work/$tarball" -C "$work"
cp -R "$clone/debian" "$work/ringmark-$upstream/"
(cd "$work/ringmark-$upstream" && dpkg-buildpackage -S -d -us -uc) >"$work/source.log" 2>&1 || {
    tail -n 30 "$work/source.log"
    echo "dpkg-buildpackage -S failed"
    exit 1
}
dsc=$(ls "$work"/ringmark_*.dsc)
lintian_clean() { sh "$(dirname "$0")/lintian_clean.sh" "$@"; }
lintian_clean "$dsc" "$work"/ringmark_*_source.changes

# The binary package, built from the .dsc alone.
dpkg-source -x "$dsc" "$work/build" >/dev/null
tree="$work/build"

# Not root: as root, drop to nobody inside a network namespace of its own;
# otherwise a user namespace that maps the user to itself gives one.
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$work"
    as_builder() { unshare --net setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
else
    as_builder() { unshare --net --map-current-user "$@"; }
fi
start=$(date +%s)
if ! (cd "$tree" && as_builder env HOME="$work" \
    DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(nproc)" \
    dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log"
    echo "dpkg-buildpackage failed (as $(id -un), without network)"
    exit 1
fi
echo "dpkg-buildpackage -us -uc -b from $(basename "$dsc"): $(( $(date +%s) - start )) s, not as root, without network"

arch=$(dpkg --print-architecture)
changes=$(ls "$work"/ringmark_*_"$arch".changes)
deb=$(ls "$work"/ringmark_*_"$arch".deb)
lintian_clean "$changes"

mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
sh "$hardening" "$work/unpacked/usr/bin/ringmark"

# Both ways of packaging give one package: the same files and fields. The
# program's bytes differ (other flags, other strip steps), and with them the
# least versions dpkg-shlibdeps finds for its libraries, not the libraries.
cpack_deb=$(ls "$deb_dir"/ringmark_*.deb)
fields() {  # fields DEB: the compared fields, one a line
    for field in Package Version Architecture Section Priority Recommends Homepage; do
        echo "$field: $(dpkg-deb --field "$1" "$field")"
    done
    echo "Depends: $(dpkg-deb --field "$1" Depends | sed 's/ *([^)]*)//g')"
    dpkg-deb -c "$1" | awk '$6 != "./" { print $1, $2, $6 }' | sort
}
fields "$cpack_deb" >"$work/cpack.fields"
fields "$deb" >"$work/source.fields"
if ! diff -u "$work/cpack.fields" "$work/source.fields"; then
    echo "the packages differ (- CPack, + debian/)"
    exit 1
fi
echo "the package holds the CPack package's files and fields"

# The package's Installed-Size is dpkg-gencontrol's: the figure deb_build.sh
# holds the CPack package's to is counted the same way.
installed_size=$(sh "$(dirname "$0")/installed_size.sh" "$deb")
[ "$(dpkg-deb --field "$deb" Installed-Size)" = "$installed_size" ] || {
    echo "dpkg-gencontrol wrote Installed-Size $(dpkg-deb --field "$deb" Installed-Size)," \
        "installed_size.sh counts $installed_size"
    exit 1
}
echo "Installed-Size $installed_size, as installed_size.sh counts it"
