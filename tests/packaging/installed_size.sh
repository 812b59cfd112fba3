#!/bin/sh
# Prints the Installed-Size dpkg-gencontrol gives the files a .deb holds:
# each regular file and symbolic link its size in KiB, rounded up; every
# other entry 1 KiB; and 1 KiB each for the package's root (which a data
# archive may list as ./ or not at all) and the DEBIAN folder, which is in
# the package's build folder when dpkg-gencontrol reads it. Hard links
# count once.
#   installed_size.sh DEB
set -eu
dpkg-deb --fsys-tarfile "$1" | tar -tv | awk '
    $6 == "./" { next }
    /^-/ { total += int(($3 + 1023) / 1024); next }
    /^l/ { sub(/.* -> /, ""); total += int((length($0) + 1023) / 1024); next }
    /^h/ { next }
    { total += 1 }
    END { print total + 2 }'
