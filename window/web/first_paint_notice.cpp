#include "window/web/first_paint_notice.h"

#include <emscripten.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ringmark {

FirstPaintNotice::FirstPaintNotice(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool FirstPaintNotice::eventFilter(QObject* watched, QEvent* event) {
    // The backing store paints the whole window and hands it to the
    // browser's canvas inside the handling of one UpdateRequest.
    if (watched == window_ && event->type() == QEvent::UpdateRequest) {
        window_->removeEventFilter(this);
        QTimer::singleShot(0, this, [] {
            EM_ASM({
                if (Module.ringmarkShown) Module.ringmarkShown();
            });
        });
    }
    return false;
}

}  // namespace ringmark
