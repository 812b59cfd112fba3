// Start-up reference: the least a Qt Widgets program of the same window size
// does, a bare window with one label, until its first paint reaches the
// screen.
#include <QApplication>
#include <QLabel>

#include "bench/first_paint_quit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(681, 450);
    QLabel label(QStringLiteral("Ringmark"), &window);
    QuitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
