#!/bin/sh
# Makes both downloads twice from one build, a few seconds apart, into
# folders of their own, and checks that the two runs give the same bytes:
# nothing of the clock, the files' change times or the order a directory
# lists its files in may get into the zip or the installer.
#   downloads_reproducible_test.sh WORK ZIP_NAME SETUP_NAME CMAKE ARGUMENTS...
# runs CMAKE -DOUT=FOLDER ARGUMENTS... for each run.
set -eu
work=$1 zip=$2 setup=$3 cmake=$4
shift 4
rm -rf "$work"
mkdir -p "$work/first" "$work/second"
"$cmake" -DOUT="$work/first" "$@" >"$work/first.log" 2>&1 || { cat "$work/first.log"; exit 1; }
sleep 2  # a second run in the same second would hide a time stamp
"$cmake" -DOUT="$work/second" "$@" >"$work/second.log" 2>&1 || { cat "$work/second.log"; exit 1; }
status=0
for download in "$zip" "$setup"; do
    if cmp "$work/first/$download" "$work/second/$download"; then
        echo "same bytes: $download ($(stat -c %s "$work/first/$download") bytes)"
    else
        echo "two runs differ: $download (first differing bytes: offset, octal values)"
        cmp -l "$work/first/$download" "$work/second/$download" | head -5
        status=1
    fi
done
[ $status -ne 0 ] || rm -rf "$work"
exit $status
