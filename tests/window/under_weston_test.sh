#!/bin/sh
# The real program as a Wayland client: under weston (its X11 back end on a
# private Xvfb, so xdotool can click and the output can be read), with no X
# display offered to the program, on a 1280 x 800 output (in a slightly
# larger screen, so the pointer can come in from outside). After each thing a
# user or the compositor can do to the window's title bar, the program must
# still run and show its 681 x 450 client area in the designed colours;
# Alt+F4, which weston leaves to the window, must close it. With two
# outputs, the window must land whole on one, each time it is started.
# Under the desktop themes users pick (dark and high-contrast GTK themes,
# a qt6ct dark palette with a serif bold italic font, KDE's Breeze Dark
# colours), the title bar the program draws must look as it does without
# them, pixel for pixel. It must print nothing and write nothing (it has a
# home of its own), and where the case says so, then stay idle for 10 s
# (by program_checks.sh's measure).
#   under_weston_test.sh RINGMARK CLIENT_AREA_PROBE
set -u
here=$(cd "$(dirname "$0")" && pwd)
ringmark=$1
probe=$2

if [ "${3:-}" != --in-session ]; then
    failed=0
    bars=$(mktemp -d)
    trap 'rm -rf "$bars"' EXIT
    mkdir -p "$bars/qt6ct/qt6ct" "$bars/breeze/qt6ct"
    cp "$here/qt6ct_dark_serif.conf" "$bars/qt6ct/qt6ct/qt6ct.conf"
    # KDE's Breeze Dark colours, through qt6ct: as many roles as qt6ct's own
    # schemes give (it refuses another number).
    roles=$(sed -n 's/^active_colors=//p' /usr/share/qt6ct/colors/darker.conf | tr ',' '\n' | grep -c .)
    awk -v roles="$roles" -F', *' '/_colors=/ {
            line = $1; for (i = 2; i <= roles; i++) line = line ", " $i; print line; next
        } { print }' "$here/qt6ct_breeze_dark_colors.conf" >"$bars/breeze/colors.conf"
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' \
        "$bars/breeze/colors.conf" >"$bars/breeze/qt6ct/qt6ct.conf"
    printf '[Fonts]\ngeneral="DejaVu Sans,10,-1,5,400,0,0,0,0,0"\nfixed="DejaVu Sans Mono,10,-1,5,400,0,0,0,0,0"\n' \
        >>"$bars/breeze/qt6ct/qt6ct.conf"
    # case | what is done (xdotool; places along the title bar count from
    # the client area's left edge) | what the window then is | the runtime
    # directory the program is given: the user's own (700), one others can
    # read (755), another user's (as with sudo -E) | the desktop theme
    # (environment) | "idle": then idle for 10 s.
    # Qt's own title bar had its maximize button at 644, its minimize
    # button at 621; the program's has minimize at 644, close to its right.
    # What the theme plugins themselves print, which is no word of the
    # program's: Qt 6.8's GTK theme finds no session bus here (a desktop
    # has one), and Debian 13's qt6ct writes debug lines.
    quiet_themes="QT_LOGGING_RULES=qt.qpa.theme.dbus=false;default.debug=false"
    while IFS='|' read -r name action expected runtime theme idle; do
        [ -n "$name" ] || continue
        # Two outputs of 800 x 600 side by side, or one of 1280 x 800, in a
        # screen a little larger.
        screen=1300x820x24
        [ "$action" = on_two_outputs ] && screen=1620x620x24
        out=$(sh "$here/../x_session.sh" --screen "$screen" sh "$0" "$ringmark" "$probe" \
            --in-session "$action" "$expected" "$runtime" "$theme" "$bars/$name.png" "$idle" 2>&1)
        status=$?
        if [ -n "$theme" ] && [ $status -eq 0 ]; then
            differing=$(compare -metric AE "$bars/just_shown.png" "$bars/$name.png" null: 2>&1)
            out="$out, title bar: $differing pixels differ from the plain one"
            if [ "$differing" != 0 ]; then
                cp "$bars/just_shown.png" "$bars/$name.png" . 2>/dev/null
                status=1
            fi
        fi
        echo "$name: $out" | tr '\n' ' '
        echo
        [ $status -eq 0 ] || failed=1
    done <<CASES
just_shown|true|shown|700||idle
second_button_from_right|click_title_at 644|minimized|700
third_button_place_from_right|click_title_at 621|shown|700
double_click_on_title|double_click_title_at 340|shown|700
right_click_on_title|click_title_at 340 3|shown|700
fullscreen_key|keys super shift f|shown|700||idle
maximize_key|keys super shift m|shown|700||idle
close_key|keys alt F4|closed|700
two_outputs|on_two_outputs|whole on one|700
drag_on_title|drag_title_at 340 100 60|moved 100 60|700
runtime_directory_others_can_read|true|shown|755
runtime_directory_of_another_user|true|shown|nobody
gtk_dark|true|shown|700|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark $quiet_themes
gtk_high_contrast_inverse|true|shown|700|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast:dark $quiet_themes
qt6ct_dark_palette_and_fonts|true|shown|700|QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$bars/qt6ct $quiet_themes
breeze_dark_colours|true|shown|700|QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$bars/breeze $quiet_themes
CASES
    exit $failed
fi

# Inside the X session: weston on its own socket and runtime directory.
action=$4
expected=$5
theme=$7
bar_picture=$8
idle=${9:-}
runtime=$(mktemp -d)
chmod 700 "$runtime"
homes=$(mktemp -d)
# shellcheck source=tests/window/program_checks.sh
. "$here/program_checks.sh"
private_home "$homes/home"
weston_pid="" ringmark_pid=""
cleanup() {
    [ -n "$ringmark_pid" ] && kill "$ringmark_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime" "$homes"
}
trap cleanup EXIT
# The CPU renderer: Xvfb has no GPU. Newer westons name it with --renderer.
renderer=--use-pixman
weston --help 2>&1 | grep -q -- '--renderer' && renderer=--renderer=pixman
# No panel: weston places a new window clear of its panel only once the
# panel is up, which its desktop-shell client does some time after the
# socket is there; a window mapped before that can sit under the panel,
# title bar and all, where no click reaches it.
printf '[shell]\npanel-position=none\n' >"$runtime/weston.ini"
outputs=1 size="--width=1280 --height=800"
[ "$action" = on_two_outputs ] && outputs=2 size="--width=800 --height=600"
# shellcheck disable=SC2086 # the size is words
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so "$renderer" $size \
    --output-count=$outputs --socket=ringmark-test --idle-time=0 \
    --config="$runtime/weston.ini" >"$runtime/weston.log" 2>&1 &
weston_pid=$!
output=""
for _ in $(seq 1 100); do
    output=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n "$outputs")
    [ "$(echo "$output" | grep -c .)" -eq "$outputs" ] && [ -S "$runtime/ringmark-test" ] && break
    sleep 0.1
done
[ -n "$output" ] || { cat "$runtime/weston.log"; echo "weston did not start"; exit 1; }

# Then the runtime directory is handed over as the case says; the socket
# stays in it.
case ${6:-700} in
    755) chmod 755 "$runtime" ;;
    nobody)
        chmod 755 "$runtime"
        chown nobody "$runtime" 2>/dev/null || echo "(not root: the directory stays the user's)"
        ;;
esac

# As a user of a Wayland session starts it: no X display to fall back on.
start() {
    (
        unset DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME GTK_THEME XDG_CURRENT_DESKTOP
        export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=ringmark-test XDG_SESSION_TYPE=wayland
        # shellcheck disable=SC2086 # the home's settings and the theme are words
        exec env $home_env $theme "$ringmark"
    ) >>"$runtime/ringmark.log" 2>&1 &
    ringmark_pid=$!
}
# shellcheck source=tests/window/client_area.sh
. "$here/client_area.sh"

if [ "$action" = on_two_outputs ]; then
    # The outputs' windows side by side, the first at the left, where
    # each can be read whole.
    # shellcheck disable=SC2086 # two window ids
    set -- $output
    first=$1 second=$2
    xdotool windowmove "$first" 0 0 windowmove "$second" 810 0
    sleep 0.5
    status=0
    # Started four times, the pointer on each output in turn (weston
    # places a new window on the output with the pointer, anywhere on it):
    # the program's window must lie whole, title bar and all, on one.
    for pointer in left right left right; do
        xdotool mousemove 1615 615
        sleep 0.3
        [ $pointer = left ] && xdotool mousemove 400 300
        [ $pointer = right ] && xdotool mousemove 1210 300
        sleep 0.3
        start
        on=""
        for side in left right; do
            output=$first
            [ $side = right ] && output=$second
            settle
            [ "$width" = 0 ] && continue
            expected="client $x $y 681 450 background #9BB19B ohm_box #C8D5C8 group_outline #E0E0E0 "
            if [ "$now" = "$expected" ] && [ $((y - 30)) -ge 0 ] && [ $((x + 681)) -le 800 ] &&
                [ $((y + 450)) -le 600 ] && [ -z "$on" ]; then
                on="the $side at $x,$y"
            else
                on="$on, part on the $side: $now"
            fi
        done
        printf 'pointer on the %s, window on %s; ' "$pointer" "${on:-neither}"
        case $on in "" | *part*) status=1 ;; esac
        kill "$ringmark_pid"
        wait "$ringmark_pid" 2>/dev/null
        ringmark_pid=""
    done
    echo
    # (The program is ended, so it prints nothing of its own.)
    quiet "$homes/home" /dev/null || status=1
    exit $status
fi

start
settle
[ "$width" = 681 ] && [ "$height" = 450 ] || { echo "at start: $now"; exit 1; }
placed="$x,$y"

# The title bar lies above the client area, 30 pixels high or less.
title_y=$((y - 12))
# The pointer comes to rest where it is going, in two moves, before a button
# goes down, as a hand's does: weston 10 gives a window the pointer only
# with a motion over it after it is drawn, and drops a press the window
# does not have the pointer for (the program's title bar then never sees
# it).
point_at() {  # point_at X Y, in the output
    xdotool mousemove --window "$output" $(($1 - 2)) $(($2 - 2))
    sleep 0.3
    xdotool mousemove --window "$output" "$1" "$2"
    sleep 0.3
}
click_title_at() { point_at $((x + $1)) "$title_y"; xdotool click "${2:-1}"; }
double_click_title_at() {
    point_at $((x + $1)) "$title_y"
    xdotool click --repeat 2 --delay 80 1
}
drag_title_at() {  # drag_title_at PLACE DX DY, in steps as a hand moves
    point_at $((x + $1)) "$title_y"
    xdotool mousedown 1
    # Held until the program has asked weston to move it (a slow build, the
    # sanitizer's, takes a while).
    sleep 1
    for step in 1 2 3 4 5; do
        xdotool mousemove --window "$output" $((x + $1 + $2 * step / 5)) $((title_y + $3 * step / 5))
        sleep 0.1
    done
    xdotool mouseup 1
}
keys() {
    # Pressed in turn and held, as weston reads a modifier combination.
    for key in "$@"; do xdotool keydown "$key"; done
    for key in "$@"; do xdotool keyup "$key"; done
}
# The pointer comes in from outside weston's output window (the screen is
# larger), as a hand's does: weston 10 gives the pointer to no client until
# it has seen it enter that window, and a pointer that is there from the
# start never enters.
xdotool mousemove 1295 815
sleep 0.3
# Focus the window first: the compositor's keys act on the active window.
point_at $((x + 340)) $((y + 440))
xdotool click 1
# A press on the title bar that does nothing must not pass for a press that
# never reached the program: first a click on the four-band panel's brown
# swatch must paint the first stripe brown.
case $action in
    *title_at*)
        point_at $((x + 64)) $((y + 198))
        xdotool click 1
        sleep 0.5
        stripe=$(import -window "$output" png:- |
            convert - -format "%[hex:p{$((x + 85)),$((y + 111))}]" info: | cut -c1-6)
        if [ "$stripe" != 7F6337 ]; then
            echo "weston gave the window no pointer input (stripe #$stripe)"
            exit 1
        fi
        ;;
esac
$action
if [ "$expected" = closed ]; then
    # Closed as by its close button: at once, without a word.
    for _ in $(seq 1 50); do
        kill -0 "$ringmark_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$ringmark_pid" 2>/dev/null; then
        echo "still open"
        exit 1
    fi
    wait "$ringmark_pid"
    ended=$?
    ringmark_pid=""
    quiet "$homes/home" "$runtime/ringmark.log" || exit 1
    [ $ended -eq 0 ] || { echo "ended with status $ended"; exit 1; }
    echo "closed"
    exit 0
fi
sleep 1
settle
status=0
kill -0 "$ringmark_pid" 2>/dev/null || {
    echo "the program ended:"
    cat "$runtime/ringmark.log"
    exit 1
}
if [ "$expected" = minimized ]; then
    if [ "$width" != 0 ]; then
        echo "not minimized: $now"
        exit 1
    fi
    echo "minimized"
    exit 0
fi
outcome=$expected
expected="background #9BB19B ohm_box #C8D5C8 group_outline #E0E0E0"
if [ "$width" != 681 ] || [ "$height" != 450 ] || [ "${now#* * * * * }" != "$expected " ]; then
    echo "client area $now, not 681 x 450 with $expected"
    status=1
fi
# Full screen or maximized, the compositor would have moved it; dragged by
# its title bar, it follows the pointer.
case $outcome in
    moved*)
        # shellcheck disable=SC2086 # "moved DX DY"
        set -- $outcome
        placed="$((${placed%,*} + $2)),$((${placed#*,} + $3))"
        ;;
esac
if [ "$x,$y" != "$placed" ]; then
    echo "client area at $x,$y, not at $placed"
    status=1
fi
# The title bar, for the comparison; a theme whose plugin is not loaded
# would prove nothing.
import -window "$output" png:- | convert - -crop "681x30+$x+$((y - 30))" +repage "$bar_picture"
plugin=$(echo "$theme" | sed -n 's/.*QT_QPA_PLATFORMTHEME=\([a-z0-9]*\).*/\1/p')
if [ -n "$plugin" ] && ! grep -q -e "/libq$plugin\.so\$" -e "/lib$plugin\.so\$" "/proc/$ringmark_pid/maps"; then
    echo "the platform theme $plugin is not loaded"
    status=1
fi
used=""
if [ -n "$idle" ]; then
    used=$(activity_in_10s "$ringmark_pid")
    idle "$used" || status=1
    used=", $used in 10 s"
fi
quiet "$homes/home" "$runtime/ringmark.log" || status=1
echo "client area $width x $height at $x,$y$used"
exit $status
