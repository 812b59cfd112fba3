// Start-up benchmark: the real main window, as `ringmark` opens it, until its
// first paint reaches the screen.
#include <QApplication>

#include "bench/first_paint_quit.h"
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
    ringmark::ExitPlainlyWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    ringmark::ConfigureApplication();
    ringmark::MainWindow window;
    window.CenterOnScreen();
    new FirstPaintQuit(&window);
    window.show();
    return QApplication::exec();
}
