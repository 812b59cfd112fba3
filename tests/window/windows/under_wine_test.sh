#!/bin/sh
# The Windows downloads as a Windows user meets them, under Wine on this
# X server (x_session.sh --wm: Xvfb with openbox): the installer installs
# silently for the user alone; the installed ringmark.exe, started with
# only the DLLs installed beside it, shows its window with its title and a
# 681 x 450 client area in the design's colours; clicks on swatches paint
# the stripes and change the readouts; Alt+R and Alt+S reset; a German
# user gets decimal commas; Alt+F4 ends it with status 0; and the silent
# uninstall leaves no file, Start-menu entry or registry key behind. All of
# it in a Windows user account of the test's own, which writes nothing into
# the home the test was started with.
#
#   under_wine_test.sh SETUP.exe SNAPSHOT_TOOL.exe WINE_RUN OUT_DIR
#
# SNAPSHOT_TOOL (run through WINE_RUN, the build's Wine wrapper) tells where
# each control sits in the client area. The screenshots stay in OUT_DIR.
set -u
setup=$1 snapshot=$2 wine_run=$3 out=$4
title="Ringmark to Resistance Value Converter"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

rm -rf "$out"
mkdir -p "$out"
. "$(dirname "$0")/wine_session.sh"
shortcut="$start_menu/Ringmark.lnk"

# Where the controls sit, from the program itself.
where=$("$wine_run" "$snapshot" -platform offscreen --where \
    ColorLine1 ColorLine2 ColorLine3 ColorLine4 Color111 Color120 Color132 Color149G \
    ColorLine21 Color211 Ohm_TXT KOhm_TXT MOhm_TXT Tolerance_TXT lbl_Info 2>/dev/null |
    tr -d '\r')
place() {  # place NAME: "x y width height"
    echo "$where" | awk -v name="$1" '$1 == name { print $2, $3, $4, $5 }'
}
centre() {  # centre NAME: "x y"
    place "$1" | awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'
}
[ -n "$(place lbl_Info)" ] || { echo "the snapshot tool named no places"; exit 1; }

# Installs silently, for this user only.
wine "$setup" /S
[ $? -eq 0 ] || fail "the installer ended with an error"
[ -f "$app_dir/ringmark.exe" ] || fail "no ringmark.exe in $app_dir"
[ -f "$shortcut" ] || fail "no Start-menu entry"
entry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
for value in "DisplayName.*Ringmark" "DisplayVersion.*[0-9]\.[0-9]" "Publisher.*Ringmark" \
    "DisplayIcon.*ringmark.exe" "UninstallString.*uninstall.exe"; do
    # (printf: the entry's backslashes are no escapes.)
    printf '%s\n' "$entry" | grep -q "$value" || fail "Apps & features entry lacks $value"
done

# Starts the installed program in the locale LC_ALL gives Wine; sets id.
start() {  # start LOCALE
    LC_ALL=$1 wine "$app_dir/ringmark.exe" >"$out/stderr-$1.txt" 2>&1 &
    pid=$!
    id=$(window "^$title\$") || { fail "no window titled '$title' ($1)"; return 1; }
    timeout 10 xdotool windowactivate --sync "$id" 2>/dev/null
    sleep 1
}
shot() {  # shot NAME: the client area's pixels into OUT_DIR/NAME.png
    sleep 0.7  # two clock ticks: whatever a click changed is drawn
    import -window "$id" "$out/$1.png"
}
pixel() {  # pixel IMAGE NAME: the colour at the centre of a control
    set -- "$1" $(centre "$2")
    convert "$out/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}
region() {  # region IMAGE NAME: a control's pixels alone
    set -- "$1" "$2" $(place "$2")
    convert "$out/$1.png" -crop "${5}x${6}+${3}+${4}" +repage "$out/$1-$2.png"
    echo "$out/$1-$2.png"
}
differs() {  # differs IMAGE IMAGE NAME: the control looks different in the two
    [ "$(compare -metric AE "$(region "$1" "$3")" "$(region "$2" "$3")" null: 2>&1)" != 0 ]
}
click() {
    for name; do
        set -- $(centre "$name")
        xdotool mousemove --window "$id" "$1" "$2" click 1
        sleep 0.2
    done
}
# Keys go to the active window as a keyboard's do (XTEST): keys sent to a
# window instead stay pressed for Wine once it has gone, and the next start
# gets them.
close_window() {  # Alt+F4, as a user closes it; the process must end with 0
    xdotool key alt+F4
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        fail "Alt+F4 did not end the program"
        kill "$pid"
    fi
    wait "$pid"
    [ $? -eq 0 ] || fail "the program ended with a non-zero status"
    # Its X window goes a moment later; the X server may give the next
    # start's window the same id.
    for _ in $(seq 1 50); do
        xdotool search --name "^$title\$" >/dev/null 2>&1 || break
        sleep 0.2
    done
    # A start while the last one's Wine server still runs does not always
    # get its own LC_ALL (2 of 5 German starts kept US English): like the
    # user's locale on Windows, which is read at logon, the next start gets
    # a Wine session of its own.
    wineserver -k
    wineserver -w
}

if start en_US.UTF-8; then
    [ "$(xprop -id "$id" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')" = "$title" ] ||
        fail "title is not '$title'"
    size=$(xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    [ "$size" = 681x450 ] || fail "client area is $size, not 681x450"
    shot start
    # The design's colours: the window's green, the idle stripes.
    [ "$(pixel start lbl_Info)" = 9BB19B ] || [ "$(convert "$out/start.png" -format '%[hex:p{2,2}]' info: | cut -c1-6)" = 9BB19B ] ||
        fail "the background is not the design's green"
    [ "$(pixel start ColorLine1)" = FFE0C0 ] || fail "idle four-band stripe is $(pixel start ColorLine1)"
    [ "$(pixel start ColorLine21)" = 86ADD0 ] || fail "idle five-band stripe is $(pixel start ColorLine21)"

    # Brown, black, red, gold: 1000 ohm, 1 kiloohm, 0.001 megaohm, 5 %.
    click Color111 Color120 Color132 Color149G Color211
    shot picked
    for stripe in ColorLine1:7F6337 ColorLine2:000000 ColorLine3:D84848 ColorLine4:E8C500 \
        ColorLine21:7F6337; do
        got=$(pixel picked "${stripe%%:*}")
        [ "$got" = "${stripe#*:}" ] || fail "${stripe%%:*} is $got, not ${stripe#*:}"
    done
    # (One band of the five-band panel paints its stripe; its value waits
    # for the multiplier.)
    for box in Ohm_TXT KOhm_TXT MOhm_TXT Tolerance_TXT; do
        differs start picked $box || fail "$box did not change after the clicks"
    done

    # Alt+R resets the four-band panel, Alt+S the five-band one.
    xdotool key alt+r
    shot after_alt_r
    [ "$(pixel after_alt_r ColorLine1)" = FFE0C0 ] || fail "Alt+R left ColorLine1 $(pixel after_alt_r ColorLine1)"
    [ "$(pixel after_alt_r ColorLine21)" = 7F6337 ] || fail "Alt+R reset the five-band panel too"
    for box in Ohm_TXT KOhm_TXT MOhm_TXT Tolerance_TXT; do
        differs start after_alt_r $box && fail "$box is not back to its start after Alt+R"
    done
    xdotool key alt+s
    shot after_alt_s
    [ "$(pixel after_alt_s ColorLine21)" = 91BDE1 ] || fail "Alt+S left ColorLine21 $(pixel after_alt_s ColorLine21)"
    click Color111 Color120 Color132
    shot english
    close_window
fi

# A German user: the same clicks, and only the decimal megaohm value looks
# different (0,001 against 0.001).
if start de_DE.UTF-8; then
    click Color111 Color120 Color132
    shot german
    differs english german MOhm_TXT || fail "the megaohm value has no decimal comma in German"
    for box in Ohm_TXT KOhm_TXT; do
        differs english german $box && fail "$box differs between English and German"
    done
    close_window
fi
for locale in en_US.UTF-8 de_DE.UTF-8; do
    [ -s "$out/stderr-$locale.txt" ] && fail "the program wrote to stderr ($locale): $(head -c 300 "$out/stderr-$locale.txt")"
done

# Uninstalls silently, leaving nothing of the program, nor of the copy of
# itself the uninstaller runs in %TEMP%.
wine "$app_dir/uninstall.exe" /S
gone 10 "$app_dir" || fail "the uninstall left $(find "$app_dir" | head -n 5 | tr '\n' ' ')"
gone 30 "$temp_dir/~nsu*" || fail "the uninstall left $(ls -d "$temp_dir"/~nsu*)"
[ -e "$shortcut" ] && fail "the uninstall left the Start-menu entry"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall left $uninstall_key"
check_outer_home "$WINEPREFIX" || failed=1
[ $failed -eq 0 ] && echo "passed (screenshots in $out)"
exit $failed
