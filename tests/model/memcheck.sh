#!/bin/sh
# Runs each model test program under valgrind's memcheck; any invalid access
# or leak fails. The million-operation soak is left to the native and
# sanitizer runs: under memcheck it would take minutes and reach no code the
# other tests do not.
#   memcheck.sh VALGRIND TEST_PROGRAM...
set -eu
valgrind=$1
shift
suppressions="$(dirname "$0")/../valgrind.supp"
for program in "$@"; do
    echo "== $(basename "$program")"
    "$valgrind" --quiet --error-exitcode=99 --leak-check=full \
        --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
        --suppressions="$suppressions" \
        "$program" --gtest_brief=1 --gtest_filter=-BandPanelSoak.*
done
