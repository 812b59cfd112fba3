#!/bin/sh
# The program's command line as a Windows user meets it, under Wine on this
# X server (x_session.sh --wm). `start /wait` starts it as Explorer and
# cmd.exe do, with no standard handles: a program of the desktop, it then
# shows its text in the console it was started from, and where there is
# none (Explorer, a shortcut, a file dropped on it) in a message box; its
# output redirected into a file goes there. --help speaks of Windows alone.
# All of it as a Windows user of the test's own (wine_session.sh).
#
#   command_line_under_wine_test.sh WINE_RUN RINGMARK.exe VERSION OUT_DIR
#
# WINE_RUN is the build's Wine wrapper; the message boxes' pictures stay in
# OUT_DIR.
set -u
wine_run=$1 ringmark=$2 version=$3 out=$4
failed=0
fail() { printf 'FAILED: %s\n' "$*"; failed=1; }
rm -rf "$out"
mkdir -p "$out"
. "$(dirname "$0")/wine_session.sh"

# A file name outside the ANSI code page, as a file dropped on the program
# brings it.
dropped='C:\Users\Public\Widerstand-Ω.png'
cases() {
    # where | argument | exit status | a line of what it shows
    cat <<CASES
console|--help|0|-platform windows:OPTIONS
console|--help|0|Settings > Time & language > Region
console|--version|0|ringmark $version
console|--version|0|License MIT
console|OUT.png|2|ringmark: unexpected argument 'OUT.png' (it takes none); see 'ringmark --help'
console|--frobnicate|2|ringmark: unknown option '--frobnicate'
redirected|--version|0|ringmark $version
redirected|--help|0|Usage: ringmark [TOOLKIT-OPTION...]
redirected|$dropped|2|ringmark: unexpected argument '$dropped'
box|--help|0|
box|$dropped|2|
CASES
}
# What Linux and X11 have and Windows does not.
foreign='man ringmark|reportbug|xcb|wayland|-display|-geometry'

n=0
while IFS='|' read -r where argument status line; do
    n=$((n + 1))
    case $where in
        console)
            # A terminal (script makes one) is Wine's console.
            script -qec "$wine_run start /wait /unix $ringmark $argument" /dev/null \
                >"$out/$n.raw" 2>&1 </dev/null
            got=$?
            tr -d '\r' <"$out/$n.raw" | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' >"$out/$n.txt"
            ;;
        redirected)
            "$wine_run" "$ringmark" "$argument" >"$out/$n.txt" 2>&1 </dev/null
            got=$?
            ;;
        box)
            "$wine_run" start /wait /unix "$ringmark" "$argument" </dev/null >"$out/$n.txt" 2>&1 &
            runner=$!
            if box=$(window '^Ringmark$'); then
                sleep 0.5
                import -window "$box" "$out/box-$n.png"
                timeout 10 xdotool windowactivate --sync "$box" 2>/dev/null
                xdotool key Return
            else
                fail "ringmark $argument without a console shows no message box"
                kill "$runner"
            fi
            wait "$runner"
            got=$?
            ;;
    esac
    echo "$where: ringmark $argument: status $got: $(grep -m 1 . "$out/$n.txt" 2>/dev/null)"
    [ "$got" -eq "$status" ] || fail "ringmark $argument ($where): status $got, not $status"
    if [ -n "$line" ] && ! grep -qF -- "$line" "$out/$n.txt"; then
        fail "ringmark $argument ($where) does not show '$line'"
    fi
    if grep -qE -- "$foreign" "$out/$n.txt"; then
        fail "ringmark $argument ($where) speaks of $(grep -oE -- "$foreign" "$out/$n.txt" | head -n 1)"
    fi
done <<EOF
$(cases)
EOF
check_outer_home "$WINEPREFIX" || failed=1
[ $failed -eq 0 ] && echo passed
exit $failed
