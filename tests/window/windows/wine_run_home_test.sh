#!/bin/sh
# The build's Wine wrapper, making its prefix as a build's first run does
# and running a program there, writes nothing into the home of the user who
# runs it and links none of the Windows user's folders into it.
#   wine_run_home_test.sh WINE_RUN PROGRAM.exe [ARG...]
set -u
wine_run=$1
shift
. "$(dirname "$0")/outer_home.sh"
work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
WINEPREFIX=$work/prefix "$wine_run" "$@" >"$work/out" 2>&1 ||
    { echo "FAILED: $*:"; cat "$work/out"; exit 1; }
check_outer_home "$work/prefix" || exit 1
echo passed
