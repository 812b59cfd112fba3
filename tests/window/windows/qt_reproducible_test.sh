#!/bin/sh
# Qt for Windows, as packaging/qt_build.sh builds it, can be built again by
# anyone to the same bytes, so a published download can be checked: no
# DLL or program of it carries the time it was linked (the PE header's and
# the export table's time stamps are zero), and none of its binaries, nor
# the static libraries the program links, names the folder it was built in.
#   qt_reproducible_test.sh QT_PREFIX OBJDUMP
set -u
qt=$1
objdump=$2
# The build folder lay beside the install folder, named build.XXXXXX.
build_folders="$(dirname "$qt")/build."
status=0
checked=0
for file in $(find "$qt" -name '*.dll' -o -name '*.exe' | sort); do
    # objdump -p: the header's "Time/Date" as a date, the export table's
    # "Time/Date stamp" as a number.
    stamps=$("$objdump" -p "$file" | sed -n 's/^Time\/Date\( stamp\)\{0,1\}[[:space:]]*//p')
    if echo "$stamps" | grep -qv -e '^0$' -e '^Thu Jan  1 00:00:00 1970$'; then
        echo "${file#"$qt"/}: linked at $(echo "$stamps" | tr '\n' ';')"
        status=1
    fi
    checked=$((checked + 1))
done
[ $checked -gt 0 ] || { echo "no DLL in $qt"; exit 1; }
for file in $(find "$qt" -name '*.dll' -o -name '*.exe' -o -name '*.a' | sort); do
    if grep -q -F "$build_folders" "$file"; then
        echo "${file#"$qt"/}: names the folder Qt was built in ($build_folders...)"
        status=1
    fi
done
[ $status -eq 0 ] && echo "$checked DLLs and programs of Qt: no link time, no build folder"
exit $status
