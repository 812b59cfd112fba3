// Idle reference: the least a Qt Widgets window with a clock does, a bare
// window whose one label shows the time, refreshed by a 500 ms timer.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(681, 450);
    QLabel clock(&window);
    clock.setGeometry(456, 432, 217, 17);
    QTimer timer;
    timer.setInterval(500);
    QObject::connect(&timer, &QTimer::timeout, &clock, [&clock] {
        const QString text = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        if (text != clock.text()) clock.setText(text);
    });
    timer.start();
    window.show();
    return QApplication::exec();
}
