#!/bin/sh
# Runs lintian on the package with every tag shown, pedantic and
# informational ones too, and fails on any error (E:) or warning (W:).
#   deb_lintian.sh DEB_DIR
set -eu
deb=$(ls "$1"/ringmark_*.deb)
report=$(lintian --pedantic --info --tag-display-limit 0 "$deb" 2>&1) || true
echo "$report"
if echo "$report" | grep -qE '^[EW]: '; then
    echo "lintian reports errors or warnings on $(basename "$deb")"
    exit 1
fi
echo "lintian: no error, no warning on $(basename "$deb")"
