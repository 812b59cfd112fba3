#include "window/normal_state_keeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ringmark {
namespace {

constexpr Qt::WindowStates kResized = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

NormalStateKeeper::NormalStateKeeper(QWidget* window, QWidget* drawn)
    : QObject(window), window_(window), drawn_(drawn) {
    window->installEventFilter(this);
    if (drawn != window) drawn->installEventFilter(this);
}

bool NormalStateKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowStateChange &&
        (window_->windowState() & kResized)) {
        // A Wayland compositor takes no request about a state it has not yet
        // seen the window drawn in: ask once the window has drawn itself.
        leaving_ = true;
        drawn_->update();
    } else if (watched == drawn_ && event->type() == QEvent::Paint && leaving_) {
        leaving_ = false;
        // Queued, so this drawing reaches the display first.
        QTimer::singleShot(0, window_, [window = window_] {
            window->setWindowState(window->windowState() & ~kResized);
        });
    }
    return false;
}

}  // namespace ringmark
