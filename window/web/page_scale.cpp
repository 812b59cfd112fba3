#include "window/web/page_scale.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ringmark {
namespace {

void SetScreenScale(double scale) {
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && scale > 0) {
        QHighDpiScaling::setScreenFactor(screen, scale);
    }
}

}  // namespace

PageScale* PageScale::current_ = nullptr;

void PageScale::ApplyInitial() {
    const emscripten::val scale = emscripten::val::module_property("ringmarkScale");
    if (scale.isNumber()) SetScreenScale(scale.as<double>());
}

PageScale::PageScale(QWidget* window) : QObject(window), window_(window) {
    current_ = this;
    // The page moves the canvas when the browser's window changes size.
    if (QScreen* screen = window->screen()) {
        connect(screen, &QScreen::geometryChanged, this, &PageScale::Place);
    }
    Place();
}

PageScale::~PageScale() { current_ = nullptr; }

void PageScale::Set(double scale) {
    SetScreenScale(scale);
    if (current_) {
        current_->Place();
        QWidget* window = current_->window_;
        QTimer::singleShot(0, window, [window] {
            for (QWidget* child : window->findChildren<QWidget*>()) child->update();
            window->update();
        });
    }
}

void PageScale::Place() {
    const QScreen* screen = window_->screen();
    QWindow* native = window_->windowHandle();
    if (!screen || !native) return;
    QRect place(QPoint(), window_->size());
    place.moveCenter(screen->availableGeometry().center());
    // Through the native window: after a change of scale the widget's own
    // geometry has not changed, the canvas's pixels it stands for have.
    native->setGeometry(place);
}

EMSCRIPTEN_BINDINGS(ringmark_page_scale) {
    emscripten::function("ringmarkSetScale", &PageScale::Set);
}

}  // namespace ringmark
