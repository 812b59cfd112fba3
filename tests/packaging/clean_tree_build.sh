#!/bin/sh
# Builds the package from the checkout in /src the way Debian's build
# machines build a source package: in a bare tree with nothing but
# build-essential and the package's own build dependencies, its tests on,
# as a user that is not root, with no network and a HOME that does not
# exist. A test that leans on something the build dependencies do not
# bring, or on a machine's state, fails here and not in a distribution's
# build. Then lintian (this release's) on the result. Changes the system it
# runs in: meant for a throw-away one (tests/release_tree.sh runs it in a
# layer over its bare tree).
#   clean_tree_build.sh   (as root; lintian_clean.sh beside it)
set -eu
here=$(dirname "$0")
export DEBIAN_FRONTEND=noninteractive
apt_get() { apt-get -q -y -o Acquire::Retries=3 --no-install-recommends "$@"; }

start=$(date +%s)
apt_get update >/dev/null
apt_get install build-essential dpkg-dev >/dev/null
apt_get build-dep /src >/dev/null
echo "build dependencies installed in $(( $(date +%s) - start )) s:" \
    "$(dpkg-query -W -f='${binary:Package}\n' | wc -l) packages in the tree"

# The checkout as a source package unpacks: no build folders, no git.
work=/build
mkdir -p "$work/ringmark"
tar -C /src --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$work/ringmark"
chown -R nobody:nogroup "$work"

start=$(date +%s)
if ! (cd "$work/ringmark" && unshare --net setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME=/nonexistent DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
    >"$work/build.log" 2>&1; then
    cat "$work/build.log"
    echo "dpkg-buildpackage with its tests failed in the bare tree"
    exit 1
fi
echo "dpkg-buildpackage -us -uc -b with its tests: $(( $(date +%s) - start )) s, as nobody," \
    "without network"
grep -E '^[0-9]+% tests passed' "$work/build.log"

apt_get install lintian >/dev/null
sh "$here/lintian_clean.sh" "$work"/ringmark_*.changes
