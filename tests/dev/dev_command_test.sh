#!/bin/sh
# Runs ./dev with the package tools, CMake and CTest replaced by stand-ins
# on PATH (a real run installs packages and takes minutes): which packages
# each command installs, that a package waiting for its triggers counts as
# installed and a busy package database is waited for, and that ./dev test
# runs every phase after a failure, reports all of them within 80 columns
# and names its full log.
#   dev_command_test.sh DEV
set -u
dev=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"; chmod +x "$work/bin/$1"; }
# dpkg-query: the statuses in $work/installed ("package status..."), else unknown.
stub dpkg-query 'p=$(echo "$*" | sed "s/.* //"); line=$(grep "^$p " "'"$work"'/installed") || exit 1; printf "%s" "${line#* }"'
# apt-get: as talkative as apt is; it fails where $work/apt_fails says so.
stub apt-get 'echo "$*" >>"'"$work"'/apt.log"; w="'"$work"'"
i=0; while [ $i -lt 300 ]; do echo "Setting up package-$i (1.0-1) ..."; i=$((i + 1)); done
if [ -e "$w/apt_fails" ]; then echo "E: Unable to locate package $(cat "$w/apt_fails")"; exit 100; fi'
# apt-cache, as apt answers: a candidate for the packages named in
# $work/known (one release's archive); a name in $work/mentioned (one that
# an installed package recommends) "show" answers too, with no candidate.
stub apt-cache 'p=$(echo "$*" | sed "s/.* //"); w="'"$work"'"
known=no; grep -qx "$p" "$w/known" && known=yes
case $1 in
    show) [ $known = yes ] || grep -qx "$p" "$w/mentioned" ;;
    policy) if [ $known = yes ]; then printf "%s:\n  Installed: (none)\n  Candidate: 1.0-1\n" "$p"
        elif grep -qx "$p" "$w/mentioned"; then printf "%s:\n  Installed: (none)\n  Candidate: (none)\n" "$p"; fi ;;
esac'
stub sudo 'exec "$@"'
# cmake: configures anything; a build of the folder named in $work/broken fails.
stub cmake 'case " $* " in
    *" --build "*) dir=$(echo "$*" | sed "s/.*--build \([^ ]*\).*/\1/")
        if grep -qx "$dir" "'"$work"'/broken" 2>/dev/null; then echo "x.cpp:1:1: error: broken"; exit 1; fi
        echo "[100%] Built target x" ;;
    *) echo "-- Configuring done" ;;
esac'
# ctest: fails one test in the folder named in $work/failing.
stub ctest 'if grep -qx "$(basename "$PWD")" "'"$work"'/failing" 2>/dev/null; then
    printf "50%% tests passed, 1 tests failed out of 2\n\nThe following tests FAILED:\n\t  2 - a_test_whose_name_is_long_enough_to_show_how_the_summary_keeps_within_the_columns (Failed)\nErrors while running CTest\n"; exit 8
fi
echo "100% tests passed, 0 tests failed out of 2"'
PATH="$work/bin:$PATH"
export PATH
unset DISPLAY WAYLAND_DISPLAY

fresh() {  # a copy of ./dev in a new tree, so each case starts without build folders
    rm -rf "$work/tree" "$work/apt.log" "$work/broken" "$work/failing" "$work/apt_fails"
    mkdir "$work/tree"
    cp "$dev" "$work/tree/dev"
    : >"$work/installed" >"$work/mentioned"
    echo fonts-liberation >"$work/known"  # Debian 12's archive
}
packages() {  # packages LIST: the names in ./dev's list LIST
    sed -n "/^$1=(/,/^)/p" "$dev" | sed '1d;$d' | tr -s ' \n' '\n\n' | grep .
}
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# ./dev run on a machine with nothing: only what building and running need,
# waiting for a busy package database.
fresh
"$work/tree/dev" run >"$work/out" 2>&1
install=$(grep " install " "$work/apt.log")
for package in $(packages RUN_PACKAGES); do
    echo "$install " | grep -qF " $package " || fail "./dev run did not install $package"
done
for package in $(packages TEST_PACKAGES); do
    echo "$install " | grep -qF " $package " && fail "./dev run installed the test tool $package"
done
grep -q "update" "$work/apt.log" || fail "./dev run did not update the package lists"
[ "$(grep -c "DPkg::Lock::Timeout=" "$work/apt.log")" -eq 2 ] ||
    fail "apt-get is not told to wait for a busy package database"

# The narrow face: Debian 13 keeps it in a package of its own, which
# Debian 12's archive does not have.
fresh
echo fonts-liberation-sans-narrow >>"$work/known"
"$work/tree/dev" run >"$work/out" 2>&1
grep " install " "$work/apt.log" | grep -q " fonts-liberation-sans-narrow" ||
    fail "./dev run on Debian 13 did not install fonts-liberation-sans-narrow"
fresh
"$work/tree/dev" run >"$work/out" 2>&1
grep -q "fonts-liberation-sans-narrow" "$work/apt.log" &&
    fail "./dev run on Debian 12 asked for fonts-liberation-sans-narrow"
# Debian 12 with this project's package installed, which recommends the
# Debian 13 name: apt knows the name but cannot install it.
fresh
echo fonts-liberation-sans-narrow >"$work/mentioned"
"$work/tree/dev" run >"$work/out" 2>&1
grep -q "fonts-liberation-sans-narrow" "$work/apt.log" &&
    fail "./dev run on Debian 12 with the package installed asked for fonts-liberation-sans-narrow"

# A fresh machine: apt's output goes to the log; the terminal shows the
# install as one line. Where apt fails, its last lines and a failure.
fresh
"$work/tree/dev" test >"$work/out" 2>&1
grep -q "Setting up" "$work/out" && fail "./dev test printed apt's output: $(grep -c "Setting up" "$work/out") lines"
grep -q "^ok      installing [0-9]* Debian packages" "$work/out" || fail "./dev test did not report the install: $(cat "$work/out")"
grep -q "Setting up package-299" "$work/tree/build/dev-test.log" || fail "apt's output is not in ./dev test's log"
fresh
echo no-such-package >"$work/apt_fails"
"$work/tree/dev" test >"$work/out" 2>&1 && fail "./dev test went on after apt failed"
grep -q "E: Unable to locate package no-such-package" "$work/out" || fail "apt's error was not shown: $(cat "$work/out")"
grep -q "^FAILED  installing" "$work/out" || fail "./dev test did not say the install failed"

# Packages present, some still waiting for their triggers: nothing to install.
fresh
for package in $(packages RUN_PACKAGES) $(packages TEST_PACKAGES); do
    echo "$package install ok triggers-pending" >>"$work/installed"
done
sed -i '1s/triggers-pending/triggers-awaited/; 2s/triggers-pending/installed/' "$work/installed"
"$work/tree/dev" test >"$work/out" 2>&1
[ -e "$work/apt.log" ] && fail "./dev test installed packages that wait only for triggers: $(cat "$work/apt.log")"

# A failing test in the normal build, then a failing sanitizer build:
# every phase reports, the command fails, every line fits.
# case | broken folders | failing test folders | lines the output must hold
while IFS='|' read -r name broken failing expected; do
    fresh
    before=$failed
    for package in $(packages RUN_PACKAGES) $(packages TEST_PACKAGES); do
        echo "$package install ok installed" >>"$work/installed"
    done
    for dir in $broken; do echo "$dir" >>"$work/broken"; done
    for dir in $failing; do echo "$dir" >>"$work/failing"; done
    "$work/tree/dev" test >"$work/out" 2>&1
    status=$?
    [ $status -ne 0 ] || fail "$name: ./dev test passed"
    echo "$expected" | tr ';' '\n' | while read -r line; do
        grep -qF -- "$line" "$work/out" || echo "$name: the output lacks '$line'"
    done | grep . && failed=1
    wide=$(awk 'length > 80' "$work/out")
    [ -z "$wide" ] || fail "$name: lines wider than 80 columns: $wide"
    log=$(sed -n 's/^Full output: //p' "$work/out")
    [ -s "$log" ] || fail "$name: no full log named, or it is empty"
    if [ $failed -ne "$before" ]; then echo "--- ./dev test printed:"; cat "$work/out"; fi
done <<CASES
failing tests in both builds|-|build build-sanitize|FAILED  normal build: tests;FAILED  sanitizer build: tests;a_test_whose_name
failing test, broken sanitizer build|build-sanitize|build|FAILED  normal build: tests;FAILED  sanitizer build;not run sanitizer build: tests;error: broken
CASES
[ $failed -eq 0 ] && echo "./dev installs per command, waits for dpkg, runs and reports every phase"
exit $failed
