#pragma once

#include <QProxyStyle>

namespace ringmark {

// Fusion, the same on every desktop, with the flat push-button face the
// design gives: Fusion paints a face as a gradient lighter than the
// button's colour; here it is the colour itself. The border, the pressed
// look and the focus frame stay Fusion's.
class DesignStyle : public QProxyStyle {
    Q_OBJECT
  public:
    DesignStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace ringmark
