#include <QApplication>

#include "window/application.h"
#include "window/drawn_frame.h"
#include "window/frame_position.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
    ringmark::ExitPlainlyWithoutDisplay(argc, argv);
    const auto position = ringmark::FramePosition::TakeFromArguments(argc, argv);
    QApplication app(argc, argv);
    ringmark::ConfigureApplication();
    ringmark::MainWindow window;
    // Where the program draws its own frame (Wayland), the compositor
    // places the window: a client cannot.
    if (ringmark::DrawnFrame::Needed()) {
        ringmark::DrawnFrame frame(&window);
        frame.show();
        return QApplication::exec();
    }
    if (position) {
        window.PlaceFrame(*position);
    } else {
        window.CenterOnScreen();
    }
    window.show();
    return QApplication::exec();
}
