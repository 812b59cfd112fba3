#include "window/normal_state_keeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
    if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
        // The display server's word on the state reaches the native window,
        // even where the widget's state already is what it says.
        window_->windowHandle()->installEventFilter(this);
    } else if (watched == window_->windowHandle() && event->type() == QEvent::WindowStateChange &&
               event->spontaneous()) {
        StateReported();
    } else if (watched == drawn_ && event->type() == QEvent::Paint && leaving_) {
        leaving_ = false;
        asked_ = true;
        // Queued, so this drawing reaches the display first. Asked of the
        // native window: newer Qt keeps a fixed-size widget's own state
        // normal whatever the compositor says, and would ask nothing.
        QTimer::singleShot(0, window_, [window = window_] {
            QWindow* native = window->windowHandle();
            native->setWindowStates(native->windowStates() & ~kResized);
        });
    }
    return false;
}

void NormalStateKeeper::StateReported() {
    if (!(window_->windowHandle()->windowStates() & kResized)) {
        asked_ = false;
    } else if (!asked_ && !leaving_) {
        // A Wayland compositor takes no request about a state it has not yet
        // seen the window drawn in: ask once the window has drawn itself.
        leaving_ = true;
        drawn_->update();
    }
}

}  // namespace ringmark
