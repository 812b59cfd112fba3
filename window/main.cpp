#include <QApplication>
#include <cstdio>

#include "window/application.h"
#include "window/command_line.h"
#include "window/drawn_frame.h"
#include "window/frame_position.h"
#include "window/main_window.h"
#include "window/runtime_directory_stand_in.h"

namespace {

// Platforms that draw into memory only: a window there is never seen, and
// the program would wait for a close that cannot come.
constexpr const char* kInvisiblePlatforms[] = {"offscreen", "minimal", "minimalegl"};

bool ShowsNothing() {
    for (const char* invisible : kInvisiblePlatforms) {
        if (QGuiApplication::platformName() == QLatin1String(invisible)) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = ringmark::ReadCommandLine(argc, argv)) return *status;
    ringmark::ExitPlainlyWithoutDisplay(argc, argv);
    const auto position = ringmark::FramePosition::TakeFromArguments(argc, argv);
    ringmark::RuntimeDirectoryStandIn runtimeDirectory;
    QApplication app(argc, argv);
    runtimeDirectory.Restore();
    if (ShowsNothing()) {
        std::fprintf(stderr,
                     "ringmark: the \"%s\" platform shows no window; start it on an X11 or "
                     "Wayland display\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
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
