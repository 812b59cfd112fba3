/*
 * Hangs a first-paint hook on the window that syncs with the display server, then quits.
 */
#include "bench/first_paint_quit.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "window/first_paint.h"

void QuitAfterFirstPaint(QWidget* window) {
    new ringmark::FirstPaint(window, [] {
        QGuiApplication::sync();
        QCoreApplication::quit();
    });
}
