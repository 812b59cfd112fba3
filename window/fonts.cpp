#include "window/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ringmark {
namespace {

// The first of `families` this system has, looked up once: a family list on
// every font would send each text through the fallback search again.
QString FirstInstalled(const QStringList& families) {
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family)) return family;
    }
    return QFont().family();
}

const QStringList kDialogFamilies{"Liberation Sans Narrow", "Arial Narrow", "Nimbus Sans Narrow",
                                  "Liberation Sans", "Arial"};

}  // namespace

QFont DialogFont() {
    static const QString family = FirstInstalled(kDialogFamilies);
    QFont font(family);
    font.setPointSizeF(8);
    font.setWeight(QFont::Normal);
    return font;
}

QFont NamedFont(qreal pointSize) {
    static const QString family = FirstInstalled(QStringList{"MS Sans Serif"} + kDialogFamilies);
    QFont font = DialogFont();
    font.setFamily(family);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace ringmark
