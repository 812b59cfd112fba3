/*
 * Watches the window's first paint, then calls the page's Module.ringmarkShown hook if it exists.
 */
#include "window/web/first_paint_notice.h"

#include <emscripten.h>

#include "window/first_paint.h"

namespace ringmark {

void NoticeFirstPaint(QWidget* window) {
    new FirstPaint(window, [] {
        EM_ASM({
            if (Module.ringmarkShown) Module.ringmarkShown();
        });
    });
}

}  // namespace ringmark
