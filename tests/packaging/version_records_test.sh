#!/bin/sh
# The version is written once, in project(VERSION); the newest release in
# CHANGELOG and the newest entry of debian/changelog must be of it. Debian's
# entry may carry it in any form Debian gives a package of that release (an
# epoch, a revision, an UNRELEASED or binNMU entry, a repacked tarball's
# +dfsg), and the configure step reads neither record: the table below
# checks that the rule takes each form and refuses other releases, and that
# a source tree with each form (or with no debian/) configures.
#   version_records_test.sh SOURCE_DIR VERSION
set -eu
source=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The upstream release a Debian version packs: without epoch, revision and
# repack suffix; nothing for a native version (no revision).
upstream_of() {  # upstream_of DEBIAN_VERSION
    case $1 in *-*) ;; *) return 0 ;; esac
    echo "$1" | sed -E 's/^[0-9]+://; s/-[^-]*$//; s/[+~](dfsg|ds)[0-9]*$//'
}
# The version of a changelog's newest entry, as dpkg reads it.
debian_version() {  # debian_version CHANGELOG
    dpkg-parsechangelog -l "$1" -S Version
}
changelog() {  # changelog HEADING > FILE: one entry under HEADING
    printf '%s\n\n  * An entry.\n\n -- A Builder <builder@debian.org>  Sun, 13 Dec 2026 12:00:00 +0000\n' "$1"
}

newest=$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$source/CHANGELOG" | head -n 1)
[ "$newest" = "$version" ] ||
    fail "CHANGELOG's newest release is $newest, the project is $version: add a release $version"
packaged=$(debian_version "$source/debian/changelog")
[ "$(upstream_of "$packaged")" = "$version" ] ||
    fail "debian/changelog's newest entry is $packaged, the project is $version: add an entry $version-1"

# heading of debian/changelog's newest entry | of this release?
while IFS='|' read -r heading expected; do
    changelog "$heading" >"$work/changelog"
    if [ "$(upstream_of "$(debian_version "$work/changelog")")" = "$version" ]; then found=yes; else found=no; fi
    [ "$found" = "$expected" ] || fail "'$heading' is taken as this release: $found, expected $expected"
done <<CASES
ringmark ($version-1) unstable; urgency=medium|yes
ringmark ($version-2) UNRELEASED; urgency=medium|yes
ringmark ($version-1+b1) sid; urgency=low, binary-only=yes|yes
ringmark ($version+dfsg-1) unstable; urgency=medium|yes
ringmark ($version+ds1-1~bpo12+1) bookworm-backports; urgency=medium|yes
ringmark (1:$version-1) unstable; urgency=medium|yes
ringmark ($version-0ubuntu1) plucky; urgency=medium|yes
ringmark ($version.1-1) unstable; urgency=medium|no
ringmark (0.9-1) unstable; urgency=medium|no
ringmark ($version) unstable; urgency=medium|no
CASES

# The configure step of trees with those forms, and of one without debian/
# (an upstream tarball): CMake's part only, tests off.
git -C "$source" ls-files -z | (cd "$source" && xargs -0 tar -cf -) | (mkdir "$work/tree" && tar -xf - -C "$work/tree")
for form in "$version-2) UNRELEASED; urgency=medium" "$version-1+b1) sid; urgency=low, binary-only=yes" \
    "$version+dfsg-1) unstable; urgency=medium" ""; do
    if [ -n "$form" ]; then
        changelog "ringmark ($form" >"$work/tree/debian/changelog"
        what="debian/changelog 'ringmark ($form'"
    else
        rm -r "$work/tree/debian"
        what="no debian/"
    fi
    rm -rf "$work/build"
    cmake -S "$work/tree" -B "$work/build" -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 || {
        cat "$work/configure.log"
        fail "the configure step refuses a tree with $what"
    }
done
[ $failed -eq 0 ] && echo "CHANGELOG and debian/changelog are of $version; every Debian form of it is taken and configures"
exit $failed
