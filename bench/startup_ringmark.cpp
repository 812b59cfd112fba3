// Start-up benchmark: the real main window, as `ringmark` opens it, until its
// first paint reaches the screen.
#include <QApplication>

#include "bench/first_paint_quit.h"
#include "window/application.h"
#include "window/main_window.h"
#include "window/runtime_directory_stand_in.h"

int main(int argc, char* argv[]) {
    ringmark::ExitPlainlyWithoutDisplay(argc, argv);
    ringmark::RuntimeDirectoryStandIn runtimeDirectory;
    QApplication app(argc, argv);
    runtimeDirectory.Restore();
    ringmark::ConfigureApplication();
    ringmark::MainWindow window;
    window.CenterOnScreen();
    new FirstPaintQuit(&window);
    window.show();
    return QApplication::exec();
}
