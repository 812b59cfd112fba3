#include <QApplication>
#include <cstdio>

#include "window/application.h"
#include "window/command_line.h"
#include "window/desktop_session.h"
#include "window/main_window.h"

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
    ringmark::DesktopSession session(argc, argv);
    QApplication app(argc, argv);
    session.Started();
    if (ShowsNothing()) {
        std::fprintf(stderr, "ringmark: the \"%s\" platform shows no window; start it on %s\n",
                     qPrintable(QGuiApplication::platformName()),
                     ringmark::DesktopSession::Displays());
        return 1;
    }
    ringmark::ConfigureApplication();
    ringmark::MainWindow window;
    return session.Run(window);
}
