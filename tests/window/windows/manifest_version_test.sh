#!/bin/sh
# The manifest in ringmark.exe's resources names the program's version, as
# project() sets it, in Windows's four parts (1.1.0 as 1.1.0.0).
#   manifest_version_test.sh RINGMARK.exe VERSION
set -u
identity=$(grep -ao '<assemblyIdentity [^>]*>' "$1")
echo "$identity"
case $identity in
    *" version=\"$2.0\""*) echo passed ;;
    *) echo "FAILED: the manifest's version is not $2.0"; exit 1 ;;
esac
