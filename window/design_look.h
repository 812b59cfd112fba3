#pragma once

#include <QFont>
#include <QPalette>

namespace ringmark {

// The window's colours and font, complete in themselves. Every colour role
// of every colour group, and every font attribute, is set, so nothing a
// desktop sets (a dark or high-contrast theme, an application palette, the
// theme's fonts) reaches any control: controls inherit all of it from the
// window.

// Qt's Fusion colours for a light desktop, on the design's green
// background. Controls give their own roles the design's colours on top.
QPalette DesignPalette();

// The dialog font (fonts.h) with all its other attributes at Qt's defaults.
QFont DesignFont();

}  // namespace ringmark
