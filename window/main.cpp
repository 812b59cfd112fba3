#include <QApplication>

#include "window/application.h"
#include "window/frame_position.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
    ringmark::ExitPlainlyWithoutDisplay(argc, argv);
    const auto position = ringmark::FramePosition::TakeFromArguments(argc, argv);
    QApplication app(argc, argv);
    ringmark::ConfigureApplication();
    ringmark::MainWindow window;
    if (position) {
        window.PlaceFrame(*position);
    } else {
        window.CenterOnScreen();
    }
    window.show();
    return QApplication::exec();
}
