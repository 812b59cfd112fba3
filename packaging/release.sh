#!/bin/sh
# Ringmark's releases, found from CHANGELOG: a release's commit is the last
# commit that wrote its entry (its "## VERSION (DATE)" heading and changes)
# while it was the newest release. Every clone of the branch finds the same
# commit; a later fix to the wording of an older entry moves nothing.
# Annotated tags vVERSION are a convenience on top, for uscan and gbp.
#
#   packaging/release.sh commit [VERSION]
#       prints the release commit of VERSION (default: project(VERSION) of
#       CMakeLists.txt).
#   packaging/release.sh tag [VERSION]
#       tags that commit vVERSION, annotated with the release's CHANGELOG
#       entry. A tag of that name on the same commit is left as it is; one
#       on another commit is refused.
#   packaging/release.sh tags
#       tags every release CHANGELOG records (a fresh clone has no tags).
#   packaging/release.sh tarball [v]VERSION [OUT_DIR]
#       writes OUT_DIR/ringmark-VERSION.tar.xz (OUT_DIR defaults to the
#       current folder): the release commit's tree under ringmark-VERSION/,
#       without debian/ (.gitattributes keeps it out of every git archive),
#       as Debian wants an upstream tarball. A tag vVERSION that names
#       another commit is refused. The same release always gives the same
#       bytes, whatever the packager's git configuration: git archive gives
#       every member the commit's time, owner root and git's default modes
#       (tar.umask 0002: 664 and 775), and xz compresses with its defaults
#       in one thread, as uscan does with debian/watch and a git left at its
#       defaults, which makes the same file from a tag.
#
# The history read is the checked-out branch's (HEAD) and its CHANGELOG as
# committed: uncommitted changes play no part.
set -eu
caller=$PWD
cd "$(dirname "$0")/.."

# git archive as every packager's git runs it: no system or global
# setting, and none of the repository's that changes what it writes
# (tar.umask, line endings, an attribute file); the tree's own attributes
# (.gitattributes) only.
plain_git() {
    GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null git -c tar.umask=0002 \
        -c core.autocrlf=false -c core.eol=lf -c core.attributesFile=/dev/null "$@"
}

project_version() {
    git show HEAD:CMakeLists.txt | sed -n 's/^ *VERSION \([0-9][0-9A-Za-z.+~]*\)$/\1/p' | head -n 1
}

# The newest release heading of CHANGELOG at COMMIT.
newest_heading() {  # newest_heading COMMIT
    git show "$1:CHANGELOG" 2>/dev/null | grep -m 1 '^## ' || true
}

# VERSION's entry in CHANGELOG at COMMIT: its heading and changes, up to
# the next heading; nothing where there is none.
entry() {  # entry COMMIT VERSION
    git show "$1:CHANGELOG" 2>/dev/null |
        awk -v heading="## $2 (" '/^## / { on = index($0, heading) == 1 } on' || true
}

release_commit() {  # release_commit VERSION
    [ -n "$(entry HEAD "$1")" ] || {
        echo "release.sh: CHANGELOG records no release $1" >&2
        exit 1
    }
    # The commits that changed CHANGELOG, newest first, along the branch
    # (a merge counts as its own change to the branch).
    for commit in $(git rev-list --first-parent HEAD -- CHANGELOG); do
        case $(newest_heading "$commit") in
            "## $1 ("*) ;;
            *) continue ;;
        esac
        if [ "$(entry "$commit" "$1")" != "$(entry "$commit^" "$1")" ]; then
            echo "$commit"
            return
        fi
    done
    echo "release.sh: no commit of the branch wrote release $1 as its newest" >&2
    exit 1
}

# The commit a tag vVERSION names, or nothing; a lightweight tag is no
# release tag.
tagged_commit() {  # tagged_commit VERSION
    if git rev-parse -q --verify "refs/tags/v$1" >/dev/null; then
        [ "$(git cat-file -t "v$1")" = tag ] || {
            echo "release.sh: v$1 is a lightweight tag; release tags are annotated" >&2
            exit 1
        }
        git rev-parse "v$1^{commit}"
    fi
}

tag() {  # tag VERSION
    commit=$(release_commit "$1")
    tagged=$(tagged_commit "$1")
    if [ "$tagged" = "$commit" ]; then
        echo "v$1 tags $(git rev-parse --short "$commit") already"
        return
    elif [ -n "$tagged" ]; then
        echo "release.sh: v$1 tags $(git rev-parse --short "$tagged"), but CHANGELOG's release $1 is $(git rev-parse --short "$commit")" >&2
        exit 1
    fi
    # The message: the release's heading and its changes.
    entry "$commit" "$1" | awk 'NR == 1 { print "Ringmark " substr($0, 4); print ""; next } { print }' |
        git tag --annotate --cleanup=whitespace --file=- "v$1" "$commit"
    echo "tagged $(git rev-parse --short "$commit") v$1"
}

case "${1:-}" in
    commit)
        release_commit "${2:-$(project_version)}"
        ;;
    tag)
        version=${2:-$(project_version)}
        heading=$(newest_heading HEAD)
        if [ $# -lt 2 ]; then
            case $heading in
                "## $version ("*")") ;;
                *) echo "release.sh: CHANGELOG's newest release is '$heading', not $version" >&2; exit 1 ;;
            esac
        fi
        tag "$version"
        ;;
    tags)
        for version in $(git show HEAD:CHANGELOG | sed -n 's/^## \([^ ]*\) (.*/\1/p'); do
            tag "$version"
        done
        ;;
    tarball)
        [ $# -ge 2 ] || { echo "usage: packaging/release.sh tarball [v]VERSION [OUT_DIR]" >&2; exit 2; }
        version=${2#v}
        out=${3:-.}
        commit=$(release_commit "$version")
        tagged=$(tagged_commit "$version")
        if [ -n "$tagged" ] && [ "$tagged" != "$commit" ]; then
            echo "release.sh: v$version tags $(git rev-parse --short "$tagged"), but CHANGELOG's release $version is $(git rev-parse --short "$commit")" >&2
            exit 1
        fi
        name=ringmark-$version
        tarball=$(cd "$caller" && cd "$out" && pwd)/$name.tar.xz
        plain_git archive --format=tar --prefix="$name/" "$commit" | xz -T1 -c >"$tarball.new"
        mv "$tarball.new" "$tarball"
        echo "$tarball"
        ;;
    *)
        echo "usage: packaging/release.sh commit [VERSION] | tag [VERSION] | tags | tarball [v]VERSION [OUT_DIR]" >&2
        exit 2
        ;;
esac
