#!/bin/sh
# The real program on a real X server prints nothing where it works, also
# in a locale whose script no installed font has (Qt would warn for every
# font it tries for the clock line's words, and draw the digits beside them
# as empty boxes), and in one whose script only a font made for it has (Qt
# notes each face it passes over for it). The fonts are the test's own, so
# what the machine has installed plays no part.
#   quiet_in_a_script_test.sh RINGMARK LOCPATH FONT_SETUPS
set -u
here=$(dirname "$0")
ringmark=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failed=0
# name | font set-up | environment (words)
while IFS='|' read -r name fonts environment; do
    [ -n "$name" ] || continue
    # shellcheck disable=SC2086 # the environment is words
    env LOCPATH="$2" XDG_RUNTIME_DIR="$work/runtime" FONTCONFIG_FILE="$3/$fonts/fonts.conf" \
        $environment \
        sh "$here/../x_session.sh" sh "$here/maps_window.sh" "$ringmark" \
        >"$work/out" 2>"$work/err" || {
        echo "$name: the window did not come up: $(cat "$work/out")"
        failed=1
    }
    if [ -s "$work/err" ]; then
        echo "$name: printed $(wc -l <"$work/err") lines, starting:"
        head -n 5 "$work/err"
        failed=1
    else
        echo "$name: quiet"
    fi
done <<CASES
tamil_without_a_tamil_font|designed_faces|LANG=ta_IN.UTF-8 TZ=Asia/Kolkata
tamil_clock_only|designed_faces|LANG=C.UTF-8 LC_TIME=ta_IN.UTF-8 TZ=UTC
tamil_with_a_tamil_font|designed_faces_and_tamil|LANG=ta_IN.UTF-8 TZ=Asia/Kolkata
CASES
exit $failed
