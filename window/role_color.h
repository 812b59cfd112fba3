#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ringmark {

// Gives one palette role of `widget` a colour, keeping the rest of what the
// widget inherits.
inline void SetRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

}  // namespace ringmark
