#!/bin/sh
# Builds the Debian source package as a distribution does: dpkg-buildpackage
# -us -uc -b in a clean clone of the work tree (its commit plus any
# uncommitted changes to tracked files), as a user that is not root, with
# no network. Then checks the result: lintian --pedantic on the .changes
# prints no error or warning, the program carries the hardening dpkg-
# buildflags asks for, and the package holds the same files, version and
# relationships as the CPack one (DEB_DIR, the deb_builds fixture).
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

tree="$work/ringmark"
git clone --quiet --no-hardlinks "$source" "$tree"
git -C "$source" diff HEAD --binary >"$work/changes.diff"
[ -s "$work/changes.diff" ] && git -C "$tree" apply "$work/changes.diff"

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
echo "dpkg-buildpackage -us -uc -b: $(( $(date +%s) - start )) s, not as root, without network"

arch=$(dpkg --print-architecture)
changes=$(ls "$work"/ringmark_*_"$arch".changes)
deb=$(ls "$work"/ringmark_*_"$arch".deb)
report=$(lintian --pedantic --info --tag-display-limit 0 "$changes" 2>&1) || true
[ -z "$report" ] || echo "$report"
if echo "$report" | grep -qE '^[EW]: '; then
    echo "lintian reports errors or warnings on $(basename "$changes")"
    exit 1
fi
echo "lintian --pedantic: no error, no warning on $(basename "$changes")"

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
