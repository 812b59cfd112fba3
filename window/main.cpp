#include <QApplication>

#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
    ringmark::ExitPlainlyWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    ringmark::ConfigureApplication();
    ringmark::MainWindow window;
    window.CenterOnScreen();
    window.show();
    return QApplication::exec();
}
