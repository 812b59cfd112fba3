#!/bin/sh
# Runs lintian on the given .deb, .dsc or .changes files with every tag
# shown, experimental, informational and pedantic ones too (-EviIL
# +pedantic), prints them all, and fails on any error (E:) or warning (W:)
# but these, which no honest change to the package removes:
#   initial-upload-closes-no-bugs  the first upload closes its ITP bug; the
#       bug is filed when a sponsor takes the package, and its number goes
#       into this entry then.
#   newer-standards-version  from a lintian older than Debian 13's (Debian
#       12's knows Standards-Version 4.6.2, the package follows 4.7.2).
#   appstream-metadata-validation-failed  AppStream 1.0 (Debian 13) misses
#       the homepage the project does not have; install_layout validates
#       the metainfo itself and lets nothing else pass.
#   lintian_clean.sh FILE...
set -eu
report=$(lintian -EviIL +pedantic --tag-display-limit 0 "$@" 2>&1) || true
[ -z "$report" ] || echo "$report"
expected='initial-upload-closes-no-bugs|appstream-metadata-validation-failed'
lintian_version=$(lintian --version | sed 's/^Lintian v//')
if dpkg --compare-versions "$lintian_version" lt 2.122; then
    expected="$expected|newer-standards-version"
fi
names=$(for file in "$@"; do basename "$file"; done | paste -sd ' ')
if echo "$report" | grep -E '^[EW]: ' | grep -qvE "^W: [^:]+: ($expected)( |$)"; then
    echo "lintian reports errors or warnings on $names"
    exit 1
fi
echo "lintian -EviIL +pedantic: no error or warning on $names but the expected ones"
