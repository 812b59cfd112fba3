#!/bin/sh
# Compiles the locales the tests run under into a private folder, so they
# need neither root nor the machine's own locale list. Point LOCPATH at the
# folder to use them.
#
#   make_locales.sh OUT_DIR SOURCE:CHARMAP:NAME...
#
# (de_DE:UTF-8:de_DE.UTF-8 compiles de_DE in UTF-8 as "de_DE.UTF-8".)
set -eu
out=$1
shift
mkdir -p "$out"
for entry in "$@"; do
    source=${entry%%:*}
    rest=${entry#*:}
    charmap=${rest%%:*}
    name=${rest#*:}
    [ -f "$out/$name/LC_CTYPE" ] && continue
    # -c: some locale sources carry harmless warnings; the result is still
    # complete.
    localedef -c -i "$source" -f "$charmap" "$out/$name" || {
        echo "could not compile locale $name (package 'locales' provides the sources)" >&2
        exit 1
    }
done
echo "locales ready in $out: $(ls "$out" | tr '\n' ' ')"
