#include "window/design_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace ringmark {
namespace {

// Fusion's button border: a one-pixel outline and, inside it, a one-pixel
// light line that makes the button look raised.
constexpr int kButtonBorder = 2;

}  // namespace

DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void DesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A pressed button keeps Fusion's darker face: that is how it shows
    // the press.
    if (element != PE_PanelButtonCommand || option->state & (State_Sunken | State_On)) return;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button && button->features & QStyleOptionButton::Flat) return;
    painter->fillRect(
        option->rect.adjusted(kButtonBorder, kButtonBorder, -kButtonBorder, -kButtonBorder),
        option->palette.button());
}

}  // namespace ringmark
