// Start-up reference in the browser: the least a Qt Widgets program of the
// window's size does, a bare frameless window with one label, shown in the
// same page as the program, which takes the time of its first paint.
#include <QApplication>
#include <QLabel>

#include "window/web/first_paint_notice.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(681, 450);
    QLabel label(QStringLiteral("Ringmark"), &window);
    ringmark::NoticeFirstPaint(&window);
    window.setVisible(true);
    return QApplication::exec();
}
