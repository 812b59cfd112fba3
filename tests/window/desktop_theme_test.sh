#!/bin/sh
# The real program under the desktop settings users pick: a light, a dark
# and a high-contrast GTK theme through Qt's GTK platform theme (which Qt
# loads by itself on GNOME), GNOME's "prefer dark" setting with its own
# font, a palette, font and style from qt6ct, and a style given on the
# command line or in QT_STYLE_OVERRIDE. In every one the window must look
# exactly as it does without any desktop settings, pixel for pixel, the
# ticking clock line aside; and the Reset buttons' face is #C8D5C8.
#   desktop_theme_test.sh RINGMARK   (on an X display: see x_session.sh)
# Pictures of a window that differs are left in the working directory.
set -u
here=$(dirname "$0")
ringmark=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# Places in the window, from the design's twips (15 to a pixel).
px() { echo $((($1 + 7) / 15)); }
clock_line="$(px 6840),$(px 6480) $(($(px 6840) + $(px 3255) - 1)),$(($(px 6480) + $(px 255) - 1))"
reset_buttons="$(px 4560),$(px 2400) $(px 4800),$(px 5520)"
reset_width=$(px 735) reset_height=$(px 375)

# Each session has a home of its own, so the developer's settings stay out.
for home in plain gnome qt6ct; do mkdir -p "$work/$home/.config"; done
mkdir -p "$work/gnome/.config/gtk-3.0" "$work/qt6ct/.config/qt6ct"
cat >"$work/gnome/.config/gtk-3.0/settings.ini" <<EOF
[Settings]
gtk-application-prefer-dark-theme=1
gtk-font-name=DejaVu Serif Bold Italic 13
EOF
# qt6ct's darker palette, a bold italic serif font, the Windows style.
cp "$here/qt6ct_dark_serif.conf" "$work/qt6ct/.config/qt6ct/qt6ct.conf"

# Starts the program, waits until its window is painted and stops changing
# and writes it, clock line blacked out, to NAME.png. Fails when the
# platform theme plugin the session asks for (or -) is not loaded: the case
# would prove nothing.
shoot() {
    name=$1 plugin=$2 home=$3 arguments=$4
    shift 4
    # shellcheck disable=SC2086 # the arguments are words
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
        -u GTK_THEME -u QT_SCALE_FACTOR HOME="$work/$home" XDG_CONFIG_HOME="$work/$home/.config" \
        "$@" "$ringmark" $arguments 2>"$work/$name.log" &
    pid=$!
    id=""
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --classname '^ringmark$' 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "$name: no viewable window"; return 1; }
    if [ "$plugin" != - ] && ! grep -q "/$plugin\$" "/proc/$pid/maps"; then
        echo "$name: the platform theme $plugin is not loaded"
        return 1
    fi
    : >"$work/last.png"
    for _ in $(seq 1 30); do
        import -window "$id" png:- |
            convert - -fill black -draw "rectangle $clock_line" "$work/$name.png" || return 1
        # Painted: the corner shows the window's background, not the screen's.
        corner=$(convert "$work/$name.png" -format '%[hex:p{1,1}]' info:)
        [ "${corner#9BB19B}" != "$corner" ] &&
            compare -metric AE "$work/$name.png" "$work/last.png" null: 2>/dev/null && break
        cp "$work/$name.png" "$work/last.png"
        sleep 0.2
    done
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=""
}

# Every pixel of the Reset buttons' face beside the caption, inside the
# border (two pixels), must be the face colour.
check_face() {
    width=$reset_width height=$reset_height
    for place in $reset_buttons; do
        x=${place%,*} y=${place#*,}
        for strip in "$((x + 2))" "$((x + width - 10))"; do
            colors=$(convert "$work/default.png" -crop "8x$((height - 4))+$strip+$((y + 2))" \
                +repage -unique-colors -depth 8 txt:- | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p' |
                tr '\n' ' ')
            if [ "$colors" != "#C8D5C8 " ]; then
                echo "Reset face at $strip,$((y + 2)) is $colors, not #C8D5C8"
                failed=1
            fi
        done
    done
}

failed=0
# name | platform theme plugin that must be loaded | home | arguments | environment
while IFS='|' read -r name plugin home arguments environment; do
    [ -n "$name" ] || continue
    # shellcheck disable=SC2086 # the environment is words
    if ! shoot "$name" "$plugin" "$home" "$arguments" $environment; then
        cat "$work/$name.log"
        failed=1
        continue
    fi
    if [ "$name" = default ]; then
        check_face
        continue
    fi
    differing=$(compare -metric AE "$work/default.png" "$work/$name.png" "$work/$name-diff.png" 2>&1)
    echo "$name: $differing pixels differ from the default window"
    if [ "$differing" != 0 ]; then
        cp "$work/default.png" "$work/$name.png" "$work/$name-diff.png" . 2>/dev/null
        failed=1
    fi
done <<CASES
default|-|plain||
gtk_light|libqgtk3.so|plain||QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita
gtk_dark|libqgtk3.so|plain||QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
gnome_prefers_dark|libqgtk3.so|gnome||XDG_CURRENT_DESKTOP=GNOME
gtk_high_contrast|libqgtk3.so|plain||QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast
gtk_high_contrast_inverse|libqgtk3.so|plain||QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast:dark
qt6ct_dark_palette_and_fonts|libqt6ct.so|qt6ct||QT_QPA_PLATFORMTHEME=qt6ct
style_option|-|plain|-style Windows|
style_override|-|plain||QT_STYLE_OVERRIDE=Windows
CASES
exit $failed
