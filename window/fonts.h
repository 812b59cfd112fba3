#pragma once

#include <QFont>

class QWidget;
class QString;
class QSize;

namespace ringmark {

// The window was designed around an 8-point sans-serif dialog font whose
// captions are narrow ("Silver" fits 25 pixels). Liberation Sans Narrow
// (Debian's fonts-liberation, from Debian 13 on fonts-liberation-sans-narrow)
// has those widths; the others are fallbacks with similar metrics, down to
// whatever sans-serif face the system has.
QFont DialogFont();

// The labels the design gives a named font ("MS Sans Serif" of normal
// weight) at their own size; where that font is missing the dialog family
// stands in.
QFont NamedFont(qreal pointSize);

// Gives `widget` the font `base`, narrowed and if need be made smaller so
// that `text` fits `room` on one line. The designed sizes leave no slack for
// wide fonts, and a machine may have none of the narrow ones.
void FitFont(QWidget* widget, const QFont& base, const QString& text, QSize room);

// Captions the design sets alike (a column of color names, the two arrows)
// share one name; FitCaptions narrows them as one, by what the widest of
// them needs, so they keep one width.
void SetCaptionGroup(QWidget* widget, const char* group);

// Fits the caption of `root` and of every widget inside it (labels, buttons
// and group boxes) into the room it has, each group as one; widgets
// without text are left alone.
void FitCaptions(QWidget* root);

// `text` as the installed fonts can show it. Qt draws a script that needs
// OpenType shaping (Tamil, Devanagari, ...) only in a font made for it, and
// where no installed font is, it draws the whole run as empty boxes, Latin
// digits and punctuation beside it included, and warns for every font it
// tries. Letters of such a script become U+FFFD, which any font draws, so
// the rest stays readable and nothing is printed; and so does any other
// character no installed font has a glyph for, which Qt would draw as an
// empty box.
QString ShowableText(const QString& text);

}  // namespace ringmark
