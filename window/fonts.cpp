#include "window/fonts.h"

#include <QStringList>

namespace ringmark {
namespace {

const QStringList kDialogFamilies{"Liberation Sans Narrow", "Arial Narrow", "Nimbus Sans Narrow",
                                  "Liberation Sans", "Arial"};

}  // namespace

QFont DialogFont() {
    QFont font;
    font.setFamilies(kDialogFamilies);
    font.setPointSizeF(8);
    font.setWeight(QFont::Normal);
    return font;
}

QFont NamedFont(qreal pointSize) {
    QFont font = DialogFont();
    font.setFamilies(QStringList{"MS Sans Serif"} + kDialogFamilies);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace ringmark
