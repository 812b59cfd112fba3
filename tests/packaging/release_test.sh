#!/bin/sh
# packaging/release.sh finds a release's commit from CHANGELOG alone, in a
# clone of the branch without tags, and makes the same tarball there as
# from a tag, whatever the packager's git configuration says.
#
# A made-up history holds the cases: a release whose entry was reworded
# while it was the newest (the rewording is the release), a commit after a
# release that leaves CHANGELOG alone, a later typo fix in an older entry
# (it moves nothing), a newer release, and one whose entry came with a merge.
# Then this repository: each release CHANGELOG records is a commit whose
# project(VERSION) is that release's.
#   release_test.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A home whose git writes tarballs its own way: another umask, CRLF line
# endings, an attribute file that would leave files out.
packager=$work/packager
mkdir -p "$packager"
printf '* export-ignore\n' >"$packager/attributes"
cat >"$packager/.gitconfig" <<EOF
[user]
    name = A Packager
    email = packager@localhost
[tar]
    umask = 0077
[core]
    autocrlf = true
    attributesFile = $packager/attributes
EOF
plain() { env HOME="$work" GIT_CONFIG_NOSYSTEM=1 "$@"; }
as_packager() { env HOME="$packager" GIT_CONFIG_NOSYSTEM=1 "$@"; }
cat >"$work/.gitconfig" <<EOF
[user]
    name = A Developer
    email = developer@localhost
EOF

# The made-up project: CMakeLists.txt with its version, CHANGELOG, the
# release script, and a debian/ that no tarball holds.
repo=$work/repo
plain git init -q -b main "$repo"
mkdir -p "$repo/packaging" "$repo/debian"
cp "$source/packaging/release.sh" "$repo/packaging/"
cp "$source/.gitattributes" "$repo/"
echo "Debian's packaging" >"$repo/debian/control"
commit() {  # commit MESSAGE: all changes, committed; prints the commit
    plain git -C "$repo" add -A
    plain git -C "$repo" commit -q -m "$1"
    plain git -C "$repo" rev-parse HEAD
}
version() { printf 'project(Made\n    VERSION %s\n    LANGUAGES CXX)\n' "$1" >"$repo/CMakeLists.txt"; }
changelog() {  # changelog ENTRY...: the title and the entries, newest first
    printf '# Made: changes for users, newest release first\n' >"$repo/CHANGELOG"
    for entry in "$@"; do printf '\n%s\n' "$entry" >>"$repo/CHANGELOG"; done
}
first='## 1.0.0 (2026-01-10)

- First release.'
first_reworded='## 1.0.0 (2026-01-10)

- First release, reworded.'
first_typo='## 1.0.0 (2026-01-10)

- First release, rewordd.'
second='## 1.1.0 (2026-02-01)

- Second release.'
second_merged='## 1.1.0 (2026-02-01)

- Second release, with its side branch.'

version 1.0.0; changelog "$first"; echo one >"$repo/code"; commit "1.0.0" >/dev/null
release_1_0=$(changelog "$first_reworded"; commit "1.0.0 reworded")
echo two >"$repo/code"; commit "after 1.0.0" >/dev/null
version 1.1.0; changelog "$second" "$first_reworded"; commit "1.1.0" >/dev/null
changelog "$second" "$first_typo"; commit "typo in 1.0.0" >/dev/null
plain git -C "$repo" checkout -q -b side
changelog "$second_merged" "$first_typo"; echo three >"$repo/code"; commit "side" >/dev/null
plain git -C "$repo" checkout -q main
echo four >"$repo/more"; commit "main meanwhile" >/dev/null
plain git -C "$repo" merge -q --no-ff -m "merge side" side
release_1_1=$(plain git -C "$repo" rev-parse HEAD)
echo five >"$repo/code"; commit "after 1.1.0" >/dev/null

# A packager's clone has the branch only.
clone=$work/clone
as_packager git clone -q "$repo" "$clone"
release() { (cd "$clone" && as_packager sh packaging/release.sh "$@"); }

# version | its release commit
while IFS='|' read -r version expected; do
    found=$(release commit "$version" 2>&1) || true
    [ "$found" = "$expected" ] || fail "release $version: $found, expected $expected"
done <<CASES
1.0.0|$release_1_0
1.1.0|$release_1_1
CASES
release commit 2.0.0 >/dev/null 2>&1 && fail "a release CHANGELOG does not record has a commit"

# Tarballs: without tags, with the tags the script makes, and in the
# developer's own repository; one set of bytes, members of the release's
# tree only (no debian/, nothing the attribute file leaves out).
for version in 1.0.0 1.1.0; do
    mkdir -p "$work/untagged" "$work/tagged" "$work/developer"
    release tarball "$version" "$work/untagged" >/dev/null || fail "no tarball of $version without tags"
done
release tags >/dev/null
[ "$(cd "$clone" && git cat-file -t v1.0.0)" = tag ] || fail "release.sh tags made no annotated tag v1.0.0"
release tags >/dev/null || fail "release.sh tags refuses tags it made itself"
for version in 1.0.0 1.1.0; do
    release tarball "v$version" "$work/tagged" >/dev/null
    (cd "$repo" && plain sh packaging/release.sh tarball "$version" "$work/developer") >/dev/null
    for other in tagged developer; do
        cmp -s "$work/untagged/ringmark-$version.tar.xz" "$work/$other/ringmark-$version.tar.xz" ||
            fail "the $version tarball without tags differs from the $other one"
    done
done
members=$(tar -tJf "$work/untagged/ringmark-1.1.0.tar.xz" | sort | tr '\n' ' ')
[ "$members" = "ringmark-1.1.0/ ringmark-1.1.0/.gitattributes ringmark-1.1.0/CHANGELOG ringmark-1.1.0/CMakeLists.txt ringmark-1.1.0/code ringmark-1.1.0/more ringmark-1.1.0/packaging/ ringmark-1.1.0/packaging/release.sh " ] ||
    fail "the 1.1.0 tarball holds: $members"
[ "$(tar -xOJf "$work/untagged/ringmark-1.1.0.tar.xz" ringmark-1.1.0/code)" = three ] ||
    fail "the 1.1.0 tarball is not of its release commit"
if tar -xOJf "$work/untagged/ringmark-1.1.0.tar.xz" ringmark-1.1.0/CHANGELOG | grep -q "$(printf '\r')"; then
    fail "the packager's core.autocrlf reached the tarball"
fi
tar -tvJf "$work/untagged/ringmark-1.1.0.tar.xz" | grep -q '^-rw-rw-r-- ' ||
    fail "the packager's tar.umask reached the tarball"

# Tags that name another commit are refused, by tag and tarball alike.
(cd "$clone" && as_packager git tag -d v1.1.0 >/dev/null && as_packager git tag -a -m "1.1.0" v1.1.0 HEAD)
release tarball 1.1.0 "$work" >/dev/null 2>&1 && fail "a tag on another commit than the release's is taken"
release tag 1.1.0 >/dev/null 2>&1 && fail "release.sh tag takes a tag on another commit as the release's"
(cd "$clone" && as_packager git tag -d v1.1.0 >/dev/null && as_packager git tag v1.1.0 "$release_1_1")
release tarball 1.1.0 "$work" >/dev/null 2>&1 && fail "a lightweight tag is taken as the release's"

# This repository: every release CHANGELOG records, from a clone without
# tags, is a commit of its own version.
mine=$work/mine
git clone -q --no-hardlinks "$source" "$mine"
cp "$source/packaging/release.sh" "$mine/packaging/release.sh"
for version in $(sed -n 's/^## \([^ ]*\) (.*/\1/p' "$mine/CHANGELOG"); do
    commit=$(cd "$mine" && sh packaging/release.sh commit "$version") || {
        fail "this repository's release $version has no commit"
        continue
    }
    at=$(git -C "$mine" show "$commit:CMakeLists.txt" | sed -n 's/^ *VERSION \([0-9][0-9A-Za-z.+~]*\)$/\1/p' | head -n 1)
    [ "$at" = "$version" ] || fail "release $version is commit $commit, whose version is $at"
done

[ $failed -eq 0 ] && echo "releases found from CHANGELOG; one tarball each, with or without tags, under any git settings"
exit $failed
