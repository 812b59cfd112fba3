#include "window/font_families.h"

namespace ringmark {

// The dialog font of Windows ("MS Shell Dlg") is Microsoft Sans Serif, the
// TrueType successor of the design's "MS Sans Serif", whose bitmap face
// Windows keeps only for old programs and does not scale. Tahoma and Arial
// are on every Windows; the Liberation faces stand in where a Linux host
// lends its fonts (Wine).
const QStringList& DialogFamilies() {
    static const QStringList families{"Microsoft Sans Serif", "Tahoma", "Arial",
                                      "Liberation Sans Narrow", "Liberation Sans"};
    return families;
}

// Wine's own "MS Sans Serif" is TrueType and stands in for the real one.
const QStringList& NamedFamilies() {
    static const QStringList families{"Microsoft Sans Serif",   "MS Sans Serif",  "Tahoma", "Arial",
                                      "Liberation Sans Narrow", "Liberation Sans"};
    return families;
}

}  // namespace ringmark
