#include "window/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "window/font_families.h"

namespace ringmark {
namespace {

// The first of `families` this system has, looked up once in the list of
// installed families; an empty name when it has none of them. (Asking
// QFontDatabase::hasFamily instead has fontconfig resolve each missing name
// through all its rules, which costs more than the rest of the start-up's
// font work.)
QString FirstInstalled(const QStringList& families) {
    QSet<QString> installed;
    for (const QString& family : QFontDatabase::families()) {
        // A family with several foundries is listed as "Name [foundry]".
        installed.insert(family.section(QStringLiteral(" ["), 0, 0).toCaseFolded());
    }
    for (const QString& family : families) {
        if (installed.contains(family.toCaseFolded())) return family;
    }
    return {};
}

// `family`, or where the system has none of the families asked for, its
// own sans-serif face: a plain default name may resolve to any face,
// serif or mathematical ones included.
QFont SansSerif(const QString& family) {
    QFont font(family.isEmpty() ? QStringLiteral("sans-serif") : family);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    return font;
}

// Below this the glyphs run together; a caption that still does not fit is
// made smaller instead.
constexpr int kNarrowestStretch = 65;
constexpr int kStretchStep = 5;
// Smaller goes in steps of 5 %, down to lines this many pixels high: the
// limit is on the screen, whatever point size that takes at the font DPI.
constexpr qreal kShrinkStep = 0.95;
constexpr int kSmallestLineHeight = 7;

const char kCaptionGroup[] = "ringmarkCaptionGroup";

struct Caption {
    QWidget* widget;
    QFont base;
    QString text;
    QSize room;
};

// How much wider than at its own width each family is drawn at the regular
// width: 1 for most faces, more for condensed ones. Learnt from the first
// caption narrowed in the family, so that the others start at their step.
QHash<QString, qreal>& Widening() {
    static QHash<QString, qreal> widening;
    return widening;
}

// How a group of captions is fitted: each caption's base font made `steps`
// steps smaller and set to `stretch` (0: the face's own width).
struct Fit {
    int steps = 0;
    int stretch = 0;

    QFont Applied(QFont font) const {
        for (int i = 0; i < steps; ++i) {
            if (font.pixelSize() > 0) {
                font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * kShrinkStep)));
            } else {
                font.setPointSizeF(font.pointSizeF() * kShrinkStep);
            }
        }
        if (stretch != 0) font.setStretch(stretch);
        return font;
    }
};

// The one fit that makes every caption of `group` fit its room. Every size
// and stretch tried is a font engine of its own, so the stretch is worked
// out from the widths at the face's own width and then only checked.
Fit FitFor(const QList<Caption>& group) {
    Fit fit;
    const auto any = [&](auto&& test) {
        return std::any_of(group.begin(), group.end(), [&](const Caption& caption) {
            return test(caption, QFontMetrics(fit.Applied(caption.base)));
        });
    };
    const auto tall = [](const Caption& caption, const QFontMetrics& metrics) {
        return metrics.ascent() + metrics.descent() > caption.room.height();
    };
    const auto smallest = [](const Caption&, const QFontMetrics& metrics) {
        return metrics.height() <= kSmallestLineHeight;
    };
    const auto smaller = [&] {
        if (any(smallest)) return false;
        ++fit.steps;
        return true;
    };
    // Line heights scale with the size, roughly (they are whole pixels):
    // start a step below what the tallest caption needs by the base font's
    // measures, and check on from there.
    for (const Caption& caption : group) {
        const QFontMetrics metrics(caption.base);
        const int line = metrics.ascent() + metrics.descent();
        if (line <= caption.room.height() || caption.room.height() <= 0) continue;
        const qreal needed = std::max(qreal(caption.room.height()) / line,
                                      qreal(kSmallestLineHeight) / metrics.height());
        fit.steps = std::max(fit.steps, int(std::log(needed) / std::log(kShrinkStep)) - 1);
    }
    while (any(tall) && smaller()) {
    }
    // The stretch at which every caption would fit if widths followed the
    // stretch exactly, from their widths at the fit so far, whose stretch
    // counts as `from`; less than `from` where any is too wide. Whole
    // pixels, as the label lays its text out.
    const auto fitting = [&](int from) {
        int stretch = from;
        for (const Caption& caption : group) {
            const int width = QFontMetrics(fit.Applied(caption.base)).size(0, caption.text).width();
            if (width > caption.room.width()) {
                stretch = std::min(stretch, from * caption.room.width() / width);
            }
        }
        return stretch;
    };
    const auto step = [](int stretch) {
        return std::max(kNarrowestStretch, stretch - stretch % kStretchStep);
    };
    int needed = fitting(QFont::Unstretched);
    if (needed == QFont::Unstretched) return fit;

    // Narrower first, so the captions keep the height of their neighbours,
    // in steps of 5 %: each stretch is a font engine of its own, and
    // captions narrowed alike share it. Widths follow the stretch roughly
    // (glyph advances are whole pixels), and against the face's regular
    // width, which a condensed face does not have: the first step tried is
    // worked out from the widths at the face's own width and what the
    // family's earlier captions showed, then checked.
    QHash<QString, qreal>& widening = Widening();
    const QString family = group.first().base.family();
    const qreal known = widening.value(family, 1.0);
    fit.stretch = step(qRound(needed / known));
    needed = fitting(fit.stretch);
    if (needed < fit.stretch && fit.stretch > kNarrowestStretch) {
        widening.insert(family, known * fit.stretch / std::max(needed, 1));
        fit.stretch = step(std::min(needed, fit.stretch - kStretchStep));
        while ((needed = fitting(fit.stretch)) < fit.stretch && fit.stretch > kNarrowestStretch) {
            fit.stretch -= kStretchStep;
        }
    }
    while (needed < fit.stretch && smaller()) needed = fitting(fit.stretch);
    return fit;
}

void Apply(const QList<Caption>& group) {
    const Fit fit = FitFor(group);
    for (const Caption& caption : group) {
        const QFont fitted = fit.Applied(caption.base);
        if (fitted != caption.widget->font()) caption.widget->setFont(fitted);
    }
}

// The caption of `widget` (a label, a button or a group box) and the room
// it has; an empty text for widgets without one.
Caption CaptionOf(QWidget* widget) {
    Caption caption{widget, widget->font(), {}, {}};
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        caption.text = label->text();
        caption.room = label->contentsRect().size();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // The style keeps a margin around a button's text.
        caption.text = QString(button->text()).remove(QLatin1Char('&'));
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        caption.room = button->size() - QSize(2 * margin, margin);
    } else if (auto* other = qobject_cast<QAbstractButton*>(widget)) {
        caption.text = other->text();  // a caption that acts as a button; swatches have none
        caption.room = other->contentsRect().size();
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        caption.text = frame->title();
        caption.room = frame->size();
    }
    return caption;
}

}  // namespace

QFont DialogFont() {
    static const QString family = FirstInstalled(DialogFamilies());
    QFont font = SansSerif(family);
    font.setPointSizeF(8);
    return font;
}

QFont NamedFont(qreal pointSize) {
    static const QString family = FirstInstalled(NamedFamilies());
    QFont font = SansSerif(family);
    font.setPointSizeF(pointSize);
    return font;
}

void FitFont(QWidget* widget, const QFont& base, const QString& text, QSize room) {
    Apply({{widget, base, text, room}});
}

void SetCaptionGroup(QWidget* widget, const char* group) {
    widget->setProperty(kCaptionGroup, QByteArray(group));
}

void FitCaptions(QWidget* root) {
    QList<QList<Caption>> groups;
    QHash<QByteArray, qsizetype> groupIndex;
    const QList<QWidget*> widgets = QList<QWidget*>{root} + root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        Caption caption = CaptionOf(widget);
        if (caption.text.isEmpty()) continue;
        const QByteArray name = widget->property(kCaptionGroup).toByteArray();
        if (name.isEmpty()) {
            groups.append(QList<Caption>{caption});
            continue;
        }
        auto at = groupIndex.constFind(name);
        if (at == groupIndex.cend()) {
            at = groupIndex.insert(name, groups.size());
            groups.append(QList<Caption>());
        }
        groups[*at].append(caption);
    }
    for (const QList<Caption>& group : groups) Apply(group);
}

namespace {

// Glyph 0 is a font's empty box, drawn for a character no font has.
bool SomeFontDraws(char32_t c) {
    QTextLayout layout(QString::fromUcs4(&c, 1), QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return !runs.isEmpty() && std::all_of(runs.cbegin(), runs.cend(), [](const QGlyphRun& run) {
        return !run.glyphIndexes().isEmpty() && !run.glyphIndexes().contains(0);
    });
}

}  // namespace

QString ShowableText(const QString& text) {
    // The scripts Qt shapes only with a font that has OpenType tables for
    // them, and the writing systems fonts declare for them.
    struct Shaped {
        QChar::Script script;
        QFontDatabase::WritingSystem fonts;
    };
    static constexpr Shaped kShaped[] = {
        {QChar::Script_Syriac, QFontDatabase::Syriac},
        {QChar::Script_Thaana, QFontDatabase::Thaana},
        {QChar::Script_Devanagari, QFontDatabase::Devanagari},
        {QChar::Script_Bengali, QFontDatabase::Bengali},
        {QChar::Script_Gurmukhi, QFontDatabase::Gurmukhi},
        {QChar::Script_Gujarati, QFontDatabase::Gujarati},
        {QChar::Script_Oriya, QFontDatabase::Oriya},
        {QChar::Script_Tamil, QFontDatabase::Tamil},
        {QChar::Script_Telugu, QFontDatabase::Telugu},
        {QChar::Script_Kannada, QFontDatabase::Kannada},
        {QChar::Script_Malayalam, QFontDatabase::Malayalam},
        {QChar::Script_Sinhala, QFontDatabase::Sinhala},
        {QChar::Script_Khmer, QFontDatabase::Khmer},
        {QChar::Script_Nko, QFontDatabase::Nko},
    };
    // Whether some installed font has the script, asked once per script.
    static QHash<int, bool> installed;
    // Whether some font has a glyph for a character of another script, as
    // Qt falls back from font to font when it draws; asked once per
    // character. Where none has, Qt draws an empty box (Japanese without a
    // CJK font): the same U+FFFD as above, so every script missing a font
    // looks alike.
    static QHash<char32_t, bool> drawable;
    const auto showable = [](char32_t c) {
        if (c < 0x80) return true;
        const QChar::Script script = QChar::script(c);
        const auto shaped = std::find_if(std::begin(kShaped), std::end(kShaped),
                                         [&](const Shaped& s) { return s.script == script; });
        if (shaped == std::end(kShaped)) {
            const auto known = drawable.constFind(c);
            if (known != drawable.cend()) return *known;
            return *drawable.insert(c, SomeFontDraws(c));
        }
        const auto known = installed.constFind(script);
        if (known != installed.cend()) return *known;
        return *installed.insert(script, !QFontDatabase::families(shaped->fonts).isEmpty());
    };
    QString shown;
    shown.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        if (showable(c)) {
            shown += QString::fromUcs4(&c, 1);
        } else {
            shown += QChar(QChar::ReplacementCharacter);
            // A right-to-left letter keeps the line right-to-left.
            const QChar::Direction direction = QChar::direction(c);
            if (direction == QChar::DirR || direction == QChar::DirAL) {
                shown += QChar(0x200F);  // RIGHT-TO-LEFT MARK
            }
        }
    }
    return shown;
}

}  // namespace ringmark
