#!/usr/bin/env bash
# Builds the package with its tests in a bare Debian 13 ("trixie") tree, as
# Debian's build machines do (tests/packaging/clean_tree_build.sh), then
# installs the package this Debian 12 machine builds into a throw-away layer
# of that tree and starts it there.
#
#   tests/release_tree.sh            (as root; ./dev test-debian13 runs it)
#
# The tree is made once with mmdebstrap (minbase) from the Debian mirror
# this machine's apt uses and kept in RINGMARK_RELEASE_TREES (default
# /var/cache/ringmark-release-trees, outside the clone); later runs reuse it.
# Nothing is installed into it for good: each phase works in a layer of its
# own, so it stays bare. It is brought up to date at most once a day and
# made again when it is broken.
#
# Every mount the tree needs lives in a private mount (and PID) namespace of
# the run, so it ends with the run, stray daemons included. The clone's
# working tree (tracked and untracked files that are not ignored, and .git)
# is copied to the tree's /src each run, so the tree never builds into this
# clone's build/.
#
# One line per phase goes to the terminal; everything else to the log it
# names (build-debian13/job.log in the clone). Every phase runs even when
# one fails; the exit status is non-zero when any did.
set -euo pipefail

release=trixie
number=13

# Internal: the part that runs inside the private namespace.
#   release_tree.sh --inside TREE [--layer] [--copy FILE] -- COMMAND...
# Mounts what the tree needs, then runs COMMAND chrooted into it as root.
# --layer puts a writable layer over the tree (discarded at the end), so
# the cached tree itself stays as it was; --copy puts FILE into its /tmp.
if [ "${1:-}" = --inside ]; then
    root=$2
    shift 2
    layer=no
    copies=()
    while [ "$1" != -- ]; do
        case $1 in
            --layer) layer=yes; shift ;;
            --copy) copies+=("$2"); shift 2 ;;
        esac
    done
    shift
    if [ $layer = yes ]; then
        scratch=$root.layer
        mkdir -p "$scratch"
        mount -t tmpfs tmpfs "$scratch"
        mkdir "$scratch/upper" "$scratch/work" "$scratch/merged"
        mount -t overlay overlay \
            -o "lowerdir=$root,upperdir=$scratch/upper,workdir=$scratch/work" \
            "$scratch/merged"
        root=$scratch/merged
    else
        # A mount point of its own, so the tests' own mount namespaces can
        # make the tree's / private (mount(2) needs a mount point there).
        mount --bind "$root" "$root"
    fi
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    # /tmp is a tmpfs, as Debian 13 mounts it by default.
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    for file in "${copies[@]}"; do cp "$file" "$root/tmp/"; done
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
fi

cd "$(dirname "$0")/.."
clone=$PWD
[ "$(id -u)" -eq 0 ] || { echo "release_tree.sh: run it as root" >&2; exit 2; }

trees=${RINGMARK_RELEASE_TREES:-/var/cache/ringmark-release-trees}
tree=$trees/$release
logdir=$clone/build-debian$number
log=$logdir/job.log
shown_log=${log#"$clone/"}  # the path the terminal lines name
mkdir -p "$trees" "$logdir"
: >"$log"
exec 9>"$trees/$release.lock"
flock 9  # one run per tree at a time

say() { echo "debian$number: $*" | tee -a "$log"; }
failed=()
fail() {
    failed+=("$1")
    say "$1 FAILED (see $shown_log)"
}

# Runs COMMAND... as root inside the tree in a namespace of its own; the
# namespace's end undoes every mount.
in_tree() {  # in_tree [--layer] [--copy FILE] COMMAND...
    local options=()
    while [ "${1:-}" = --layer ] || [ "${1:-}" = --copy ]; do
        if [ "$1" = --layer ]; then options+=(--layer); shift; else options+=("$1" "$2"); shift 2; fi
    done
    unshare --mount --propagation private --pid --fork --kill-child \
        "$clone/tests/release_tree.sh" --inside "$tree" "${options[@]}" -- "$@"
}

# The mirrors of this machine's apt: the same archive, the newer release.
mirror() {  # mirror SUITE_SUFFIX DEFAULT
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 2>/dev/null |
        awk -v suite="$codename$1" -v fallback="$2" '
            $1 == suite { print $2; found = 1; exit }
            END { if (!found) print fallback }'
}

create_tree() {
    local start=$SECONDS debian security
    debian=$(mirror "" http://deb.debian.org/debian)
    security=$(mirror -security http://deb.debian.org/debian-security)
    rm -rf "$tree.new"
    mmdebstrap --variant=minbase --mode=root \
        --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
        --aptopt='Acquire::Retries "3"' \
        "$release" "$tree.new" \
        "deb $debian $release main" \
        "deb $debian $release-updates main" \
        "deb $security $release-security main" >>"$log" 2>&1 || return 1
    mv "$tree.new" "$tree"
    touch "$trees/$release.updated"
    say "tree: made in $((SECONDS - start)) s," \
        "$(du -sh "$tree" | cut -f1) in $tree"
}

# Whole and usable: its apt and dpkg work and no package is half installed.
tree_is_sound() {
    [ -x "$tree/usr/bin/apt-get" ] &&
        [ -z "$(chroot "$tree" dpkg --audit 2>&1)" ] &&
        [ -e "$trees/$release.updated" ]
}

# Refuse to delete a tree something is still mounted in.
tree_is_unmounted() {
    ! findmnt -rn -o TARGET | grep -qF "$trees/"
}

tree_phase() {
    tree_is_unmounted || {
        say "tree: something is mounted under $trees; not touching it"
        return 1
    }
    if [ -d "$tree" ] && ! tree_is_sound; then
        say "tree: $tree is broken, making it again"
        rm -rf "$tree"
    fi
    if [ ! -d "$tree" ]; then
        say "tree: making a Debian $number tree (a few minutes)"
        create_tree || return 1
    elif [ -n "$(find "$trees/$release.updated" -mmin +1440)" ]; then
        local start=$SECONDS
        in_tree sh -c 'apt-get update -q &&
            DEBIAN_FRONTEND=noninteractive apt-get -y -q upgrade' >>"$log" 2>&1 || return 1
        touch "$trees/$release.updated"
        say "tree: brought up to date in $((SECONDS - start)) s"
    else
        say "tree: reusing $tree ($(du -sh "$tree" | cut -f1))"
    fi
}

# The working tree as it is now, into the tree's /src.
copy_phase() {
    rm -rf "$tree/src"
    mkdir "$tree/src"
    git -C "$clone" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' path; do
            [ -e "$path" ] || [ -L "$path" ] && printf '%s\0' "$path"
        done |
        tar --null -T - -cf - .git | tar -xf - -C "$tree/src"
    say "source: the checkout copied to the tree's /src"
}

# The package with its tests, built as Debian's build machines build it:
# in a throw-away layer of the bare tree with only its build dependencies.
package_phase() {
    local start=$SECONDS status=0
    say "package: dpkg-buildpackage with its tests, in the bare Debian $number tree"
    in_tree --layer --copy "$clone/tests/packaging/clean_tree_build.sh" \
        --copy "$clone/tests/packaging/lintian_clean.sh" \
        sh /tmp/clean_tree_build.sh >"$logdir/package.log" 2>&1 || status=$?
    cat "$logdir/package.log" >>"$log"
    grep -E '^(build dependencies|dpkg-buildpackage|[0-9]+% tests|lintian)' "$logdir/package.log" |
        sed "s/^/debian$number:   /" || true
    say "package: finished in $((SECONDS - start)) s"
    return $status
}

# The package built here, on Debian 12, installed with apt-get (recommended
# packages included) in a throw-away layer of the Debian 13 tree.
install_phase() {
    local start=$SECONDS deb
    if [ ! -f "$clone/build/CMakeCache.txt" ]; then
        cmake -S "$clone" -B "$clone/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >>"$log" 2>&1 || return 1
    fi
    # What `cmake --build build --target package` packs, without building
    # the tests and benchmarks first.
    nice cmake --build "$clone/build" --parallel "$(nproc)" \
        --target ringmark_package_files >>"$log" 2>&1 || return 1
    # The package cpack names as made now (the build folder may still hold
    # an earlier version's).
    deb=$(cd "$clone/build" && cpack -G DEB 2>&1 | tee -a "$log" |
        sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p') || return 1
    [ -f "$deb" ] || return 1
    say "install: $(basename "$deb") from Debian $(cat /etc/debian_version)" \
        "into Debian $number"
    in_tree --layer --copy "$deb" --copy "$clone/tests/x_session.sh" \
        --copy "$clone/tests/window/maps_window.sh" \
        --copy "$clone/tests/packaging/release_install_test.sh" \
        sh /tmp/release_install_test.sh "/tmp/$(basename "$deb")" >>"$log" 2>&1 || return 1
    say "install: passed in $((SECONDS - start)) s"
}

start=$SECONDS
say "full log: $shown_log"
if tree_phase; then
    copy_phase
    package_phase || fail "package"
    install_phase || fail "install"
else
    fail "tree"
fi
tree_is_unmounted || fail "unmount: mounts left under $trees"
if [ ${#failed[@]} -gt 0 ]; then
    say "failed: ${failed[*]} after $((SECONDS - start)) s (see $shown_log)"
    exit 1
fi
say "passed in $((SECONDS - start)) s"
