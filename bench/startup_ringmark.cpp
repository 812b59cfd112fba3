// Start-up benchmark: the real main window, as `ringmark` opens it, until its
// first paint reaches the screen.
#include <QApplication>

#include "bench/first_paint_quit.h"
#include "window/application.h"
#include "window/desktop_session.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
    ringmark::ExitPlainlyWithoutDisplay(argc, argv);
    ringmark::DesktopSession session(argc, argv);
    QApplication app(argc, argv);
    session.Started();
    ringmark::ConfigureApplication();
    ringmark::MainWindow window;
    window.CenterOnScreen();
    QuitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
