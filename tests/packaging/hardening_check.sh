#!/bin/sh
# Checks an ELF program for Debian's hardening, as hardening-check does:
# position-independent, read-only relocations bound at start, the stack
# protector and the checked (_FORTIFY_SOURCE) libc functions.
#   hardening_check.sh PROGRAM
set -eu
program=$1
headers=$(readelf --file-header --program-headers --dynamic --wide "$program")
symbols=$(readelf --dyn-syms --wide "$program")
status=0
check() {  # check WHAT PATTERN TEXT
    if ! printf '%s\n' "$3" | grep -qE "$2"; then
        echo "$(basename "$program") lacks $1"
        status=1
    fi
}
check "position independence (PIE)" 'Type: +DYN|FLAGS_1.*PIE' "$headers"
check "read-only relocations (RELRO)" 'GNU_RELRO' "$headers"
check "immediate binding (BIND_NOW)" '\(BIND_NOW\)|FLAGS.*BIND_NOW|FLAGS_1.*NOW' "$headers"
check "the stack protector" '__stack_chk_fail' "$symbols"
check "checked libc functions (_FORTIFY_SOURCE)" '__[a-z_]+_chk' "$symbols"
[ $status -eq 0 ] && echo "$(basename "$program"): PIE, RELRO, BIND_NOW, stack protector, fortified functions"
exit $status
