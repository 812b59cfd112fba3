#include "window/color_swatch.h"

#include <QPainter>

namespace ringmark {

ColorSwatch::ColorSwatch(QColor color, QWidget* parent) : QAbstractButton(parent), color_(color) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ColorSwatch::sizeHint() const { return {17, 17}; }

void ColorSwatch::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), color_); }

void ColorSwatch::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }
void ColorSwatch::keyReleaseEvent(QKeyEvent* event) { QWidget::keyReleaseEvent(event); }

}  // namespace ringmark
