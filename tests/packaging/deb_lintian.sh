#!/bin/sh
# Runs lintian on the package (lintian_clean.sh: every tag shown, none an
# error or warning). The program, built with the project's own flags (none
# given), must carry Debian's hardening.
#   deb_lintian.sh DEB_DIR HARDENING_CHECK
set -eu
deb=$(ls "$1"/ringmark_*.deb)
sh "$(dirname "$0")/lintian_clean.sh" "$deb"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
sh "$2" "$unpacked/usr/bin/ringmark"
