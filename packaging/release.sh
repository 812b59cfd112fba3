#!/bin/sh
# Ringmark's releases: an annotated tag per version, and the upstream
# tarball made from such a tag.
#
#   packaging/release.sh tag
#       tags the checked-out commit vVERSION, VERSION being project(VERSION)
#       of CMakeLists.txt, annotated with CHANGELOG's entry for the release.
#       It refuses uncommitted changes, a CHANGELOG whose newest release is
#       another version, and a tag of that name that already exists.
#   packaging/release.sh tarball TAG [OUT_DIR]
#       writes OUT_DIR/ringmark-VERSION.tar.xz (OUT_DIR defaults to the
#       current folder): the tagged tree under ringmark-VERSION/, without
#       debian/ (.gitattributes keeps it out of every git archive), as
#       Debian wants an upstream tarball. The same tag always gives the same
#       bytes: git archive gives every member the commit's time and owner
#       root, and xz compresses with its defaults, as uscan does with
#       debian/watch, which makes the same file with the same xz.
set -eu
caller=$PWD
cd "$(dirname "$0")/.."

project_version() {
    sed -n 's/^ *VERSION \([0-9][0-9A-Za-z.+~]*\)$/\1/p' CMakeLists.txt | head -n 1
}

case "${1:-}" in
    tag)
        version=$(project_version)
        tag=v$version
        [ -z "$(git status --porcelain --untracked-files=no)" ] || {
            echo "release.sh: commit or drop the changes first; a tag names a commit" >&2
            exit 1
        }
        heading=$(grep -m 1 '^## ' CHANGELOG)
        case $heading in
            "## $version ("*")") ;;
            *) echo "release.sh: CHANGELOG's newest release is '$heading', not $version" >&2; exit 1 ;;
        esac
        if git rev-parse -q --verify "refs/tags/$tag" >/dev/null; then
            echo "release.sh: $tag exists already ($(git rev-parse --short "$tag^{commit}"))" >&2
            exit 1
        fi
        # The message: the release's heading and its changes from CHANGELOG.
        awk -v heading="$heading" '
            $0 == heading { found = 1; print "Ringmark " substr($0, 4); print ""; next }
            found && /^## / { exit }
            found { print }' CHANGELOG | git tag --annotate --cleanup=whitespace --file=- "$tag"
        echo "tagged $(git rev-parse --short HEAD) $tag"
        ;;
    tarball)
        [ $# -ge 2 ] || { echo "usage: packaging/release.sh tarball TAG [OUT_DIR]" >&2; exit 2; }
        tag=$2
        out=${3:-.}
        [ "$(git cat-file -t "$tag" 2>/dev/null)" = tag ] || {
            echo "release.sh: $tag is not an annotated tag" >&2
            exit 1
        }
        version=${tag#v}
        name=ringmark-$version
        tarball=$(cd "$caller" && cd "$out" && pwd)/$name.tar.xz
        git archive --format=tar --prefix="$name/" "$tag" | xz -c >"$tarball.new"
        mv "$tarball.new" "$tarball"
        echo "$tarball"
        ;;
    *)
        echo "usage: packaging/release.sh tag | packaging/release.sh tarball TAG [OUT_DIR]" >&2
        exit 2
        ;;
esac
