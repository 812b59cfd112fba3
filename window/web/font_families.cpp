#include "window/font_families.h"

namespace ringmark {

// The browser lends a page none of the system's fonts: the program brings
// the design's narrow face itself (desktop_session.cpp adds it at start).
const QStringList& DialogFamilies() {
    static const QStringList families{"Liberation Sans Narrow"};
    return families;
}

const QStringList& NamedFamilies() { return DialogFamilies(); }

}  // namespace ringmark
