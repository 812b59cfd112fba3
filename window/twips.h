#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

// The window is designed in twips (1/1440 inch); at 96 dots per inch 15 twips
// make one logical pixel. Qt scales logical pixels to the screen, so the
// designed layout stays crisp at any scale factor.

namespace ringmark {

constexpr qreal kTwipsPerPixel = 15.0;

// The one conversion. Used as whole pixels for widget geometry; a few line
// end points (1750 twips) fall between pixels and keep their fraction.
constexpr qreal Px(int twips) { return twips / kTwipsPerPixel; }

inline int PxRound(int twips) { return qRound(Px(twips)); }
inline QRect TwipsRect(int x, int y, int width, int height) {
    return {PxRound(x), PxRound(y), PxRound(width), PxRound(height)};
}
inline QPointF TwipsPoint(int x, int y) { return {Px(x), Px(y)}; }

}  // namespace ringmark
