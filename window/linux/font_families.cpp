#include "window/font_families.h"

namespace ringmark {

// Narrow faces first, then regular sans-serif ones with metrics like the
// design's, narrowed where a caption needs it. Nimbus Sans Narrow comes
// after the TrueType faces: its PostScript outlines cost several times as
// much to load and draw, a fifth of the program's whole start-up. DejaVu
// Sans, condensed where it can, is on nearly every Linux machine.
const QStringList& DialogFamilies() {
    static const QStringList families{
        "Liberation Sans Narrow", "Arial Narrow",          "Liberation Sans", "Arial",
        "Nimbus Sans Narrow",     "DejaVu Sans Condensed", "DejaVu Sans"};
    return families;
}

// No Linux system has the design's face; one with it installed gets it.
const QStringList& NamedFamilies() {
    static const QStringList families = QStringList{"MS Sans Serif"} + DialogFamilies();
    return families;
}

}  // namespace ringmark
