#include "bench/first_paint_quit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

FirstPaintQuit::FirstPaintQuit(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
    // The backing store paints the whole window and flushes it inside the
    // handling of one UpdateRequest; afterwards wait for the server to have
    // taken it, then quit.
    if (watched == window_ && event->type() == QEvent::UpdateRequest) {
        window_->removeEventFilter(this);
        QTimer::singleShot(0, this, [] {
            QGuiApplication::sync();
            QCoreApplication::quit();
        });
    }
    return false;
}
