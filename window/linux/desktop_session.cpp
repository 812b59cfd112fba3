#include "window/desktop_session.h"

#include <QApplication>
#include <optional>

#include "window/linux/compositor_decorations.h"
#include "window/linux/drawn_frame.h"
#include "window/linux/frame_position.h"
#include "window/linux/runtime_directory_stand_in.h"
#include "window/linux/session_bus_address.h"
#include "window/main_window.h"

namespace ringmark {

struct DesktopSession::Platform {
    std::optional<FramePosition> position;
    RuntimeDirectoryStandIn runtimeDirectory;
    CompositorDecorations decorations;
};

DesktopSession::DesktopSession(int& argc, char** argv)
    : platform_(new Platform{FramePosition::TakeFromArguments(argc, argv), {}, {}}) {
    SessionBusAddress::StartNoBusOfOwn();
}

DesktopSession::~DesktopSession() = default;

void DesktopSession::Started() { platform_->runtimeDirectory.Restore(); }

void DesktopSession::Abandon() { RuntimeDirectoryStandIn::RestoreCurrent(); }

const char* DesktopSession::Displays() { return "an X11 or Wayland display"; }

int DesktopSession::Run(MainWindow& window) {
    platform_->decorations.Ask();
    // Where the program draws its own frame (Wayland), the compositor
    // places the window: a client cannot.
    if (DrawnFrame::Needed(platform_->decorations)) {
        DrawnFrame frame(&window);
        frame.show();
        return QApplication::exec();
    }
    // A compositor that decorates the window places it too. The window's
    // one size tells it to offer no maximize.
    if (platform_->decorations.Offered()) {
        window.show();
        return QApplication::exec();
    }
    if (const std::optional<FramePosition> position = platform_->position) {
        window.PlaceFrame([position](QSize frame, const QRect& screen) {
            return position->TopLeft(frame, screen);
        });
    } else {
        window.CenterOnScreen();
    }
    window.show();
    return QApplication::exec();
}

}  // namespace ringmark
