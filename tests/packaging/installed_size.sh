#!/bin/sh
# Prints the Installed-Size dpkg-gencontrol gives the files a .deb holds:
# each regular file and symbolic link its size in KiB, rounded up; every
# other entry, the package's root among them, 1 KiB; and 1 KiB for the
# DEBIAN folder, which is in the package's build folder when
# dpkg-gencontrol reads it. Hard links count once.
#   installed_size.sh DEB
set -eu
dpkg-deb --fsys-tarfile "$1" | tar -tv | awk '
    /^-/ { total += int(($3 + 1023) / 1024); next }
    /^l/ { sub(/.* -> /, ""); total += int((length($0) + 1023) / 1024); next }
    /^h/ { next }
    { total += 1 }
    END { print total + 1 }'
