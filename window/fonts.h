#pragma once

#include <QFont>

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

}  // namespace ringmark
