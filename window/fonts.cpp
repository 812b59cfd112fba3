#include "window/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <cmath>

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

// Below this the glyphs run together; a caption that still does not fit is
// made smaller instead.
constexpr int kNarrowestStretch = 65;
// Smaller goes in steps of 5 %, down to lines this many pixels high: the
// limit is on the screen, whatever point size that takes at the font DPI.
constexpr qreal kShrinkStep = 0.95;
constexpr int kSmallestLineHeight = 7;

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

namespace {

// `font` as FitFont fits it.
QFont FittedFont(QFont font, const QString& text, QSize room) {
    // Whole pixels, as the label lays its text out.
    const auto wide = [&](const QFont& f) {
        return QFontMetrics(f).size(0, text).width() > room.width();
    };
    const auto tall = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        return metrics.ascent() + metrics.descent() > room.height();
    };
    const auto smaller = [&font] {
        if (QFontMetrics(font).height() <= kSmallestLineHeight) return false;
        if (font.pixelSize() > 0) {
            font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * kShrinkStep)));
        } else {
            font.setPointSizeF(font.pointSizeF() * kShrinkStep);
        }
        return true;
    };
    while (tall(font) && smaller()) {
    }
    if (!wide(font)) return font;

    // Narrower first, so the caption keeps the height of its neighbours.
    // Stretch counts against the face's regular width, whatever face this
    // is, and widths scale with it.
    font.setStretch(QFont::Unstretched);
    const int regular = QFontMetrics(font).size(0, text).width();
    int stretch = static_cast<int>(std::floor(QFont::Unstretched * room.width() / regular));
    font.setStretch(std::clamp(stretch, kNarrowestStretch, int(QFont::Unstretched)));
    while (wide(font) && font.stretch() > kNarrowestStretch) font.setStretch(font.stretch() - 1);
    while (wide(font) && smaller()) {
    }
    return font;
}

}  // namespace

void FitCaption(QWidget* widget) {
    QString text;
    QSize room;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        room = label->contentsRect().size();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // The style keeps a margin around a button's text.
        text = QString(button->text()).remove(QLatin1Char('&'));
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        room = button->size() - QSize(2 * margin, margin);
    } else if (auto* caption = qobject_cast<QAbstractButton*>(widget)) {
        text = caption->text();  // a caption that acts as a button; swatches have none
        room = caption->contentsRect().size();
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        text = frame->title();
        room = frame->size();
    }
    if (text.isEmpty()) return;
    FitFont(widget, widget->font(), text, room);
}

void FitFont(QWidget* widget, const QFont& base, const QString& text, QSize room) {
    const QFont fitted = FittedFont(base, text, room);
    if (fitted != widget->font()) widget->setFont(fitted);
}

void FitCaptions(QWidget* root) {
    FitCaption(root);
    for (QWidget* child : root->findChildren<QWidget*>()) FitCaption(child);
}

}  // namespace ringmark
