#include "window/caption_button.h"

#include <QPainter>
#include <QStyle>

namespace ringmark {
namespace {

// Where and how QLabel puts plain text by default.
constexpr Qt::Alignment kLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

CaptionButton::CaptionButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // A label's text colour, not a button face's.
    setForegroundRole(QPalette::WindowText);
}

QSize CaptionButton::sizeHint() const { return fontMetrics().size(0, text()); }

void CaptionButton::paintEvent(QPaintEvent*) {
    // Aligned by the direction of the text itself, as a label aligns it.
    const Qt::LayoutDirection direction =
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(direction, kLabelAlignment) | Qt::TextExpandTabs,
                          palette(), isEnabled(), text(), foregroundRole());
}

void CaptionButton::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }
void CaptionButton::keyReleaseEvent(QKeyEvent* event) { QWidget::keyReleaseEvent(event); }

}  // namespace ringmark
