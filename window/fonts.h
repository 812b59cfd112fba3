#pragma once

#include <QFont>

class QWidget;
class QString;
class QSize;

namespace ringmark {

// The window was designed around an 8-point sans-serif dialog font whose
// captions are narrow ("Silver" fits 25 pixels). Liberation Sans Narrow
// (Debian's fonts-liberation) has those widths; the others are fallbacks
// with similar metrics.
QFont DialogFont();

// The labels the design gives a named font ("MS Sans Serif" of normal
// weight) at their own size; where that font is missing the dialog family
// stands in.
QFont NamedFont(qreal pointSize);

// Gives `widget` the font `base`, narrowed and if need be made smaller so
// that `text` fits `room` on one line. The designed sizes leave no slack for
// wide fonts, and a machine may have none of the narrow ones.
void FitFont(QWidget* widget, const QFont& base, const QString& text, QSize room);

// Fits the caption of `widget` (a label, a button or a group box) into the
// room it has; widgets without text are left alone.
void FitCaption(QWidget* widget);

// FitCaption for `root` and every widget inside it.
void FitCaptions(QWidget* root);

}  // namespace ringmark
