# Writes OUT, the licenses of what the page's program holds: the program's
# own (PROGRAM), then Debian's records of Qt's source, of the Liberation
# fonts and of the DejaVu fonts (with Bitstream Vera's license), and the
# license texts they name.
#   cmake -DOUT=FILE -DPROGRAM=LICENSE -P licenses.cmake
set(parts
    "Ringmark|${PROGRAM}"
    "Qt 6 for the browser, linked into ringmark.wasm: built from Debian's qt6-base source package (its copyright record follows): the program's source and the build's options (packaging/qt_build.sh, packaging/web/qt_options.sh) come with Ringmark's source, so it can be built again against another Qt|/usr/share/doc/libqt6core6/copyright"
    "Liberation Sans Narrow, the window's face, built into ringmark.wasm (Debian's fonts-liberation)|/usr/share/doc/fonts-liberation/copyright"
    "DejaVu Sans, DejaVu Sans Mono and Bitstream Vera Sans, Qt's faces for the browser, built into ringmark.wasm (the same faces as Debian's fonts-dejavu-core)|/usr/share/doc/fonts-dejavu-core/copyright"
    "The GNU Lesser General Public License, version 3|/usr/share/common-licenses/LGPL-3"
    "The GNU General Public License, version 3|/usr/share/common-licenses/GPL-3"
    "The GNU General Public License, version 2|/usr/share/common-licenses/GPL-2")
set(text "The licenses of Ringmark in the browser and of what it holds.\n")
foreach(part IN LISTS parts)
    string(REPLACE "|" ";" part "${part}")
    list(GET part 0 title)
    list(GET part 1 file)
    file(READ ${file} body)
    string(APPEND text "\n\n==== ${title}\n\n${body}")
endforeach()
file(WRITE ${OUT} "${text}")
