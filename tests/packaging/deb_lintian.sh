#!/bin/sh
# Runs lintian on the package with every tag shown, pedantic and
# informational ones too, and fails on any error (E:) or warning (W:).
# The program, built with the project's own flags (none given), must carry
# Debian's hardening.
#   deb_lintian.sh DEB_DIR HARDENING_CHECK
set -eu
deb=$(ls "$1"/ringmark_*.deb)
report=$(lintian --pedantic --info --tag-display-limit 0 "$deb" 2>&1) || true
echo "$report"
if echo "$report" | grep -qE '^[EW]: '; then
    echo "lintian reports errors or warnings on $(basename "$deb")"
    exit 1
fi
echo "lintian: no error, no warning on $(basename "$deb")"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
sh "$2" "$unpacked/usr/bin/ringmark"
