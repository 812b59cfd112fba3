#include "window/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace ringmark {

FirstPaint::FirstPaint(QWidget* window, std::function<void()> then)
    : QObject(window), window_(window), then_(std::move(then)) {
    window->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    // The backing store paints the whole window and hands it on inside the
    // handling of one UpdateRequest; `then` runs right after it.
    if (watched == window_ && event->type() == QEvent::UpdateRequest) {
        window_->removeEventFilter(this);
        QTimer::singleShot(0, this, then_);
    }
    return false;
}

}  // namespace ringmark
