#include "window/desktop_session.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdint>
#include <optional>

#include "window/linux/drawn_frame.h"
#include "window/linux/frame_keeper.h"
#include "window/linux/frame_position.h"
#include "window/linux/net_wm_state_keeper.h"
#include "window/linux/runtime_directory_stand_in.h"
#include "window/linux/session_bus_address.h"
#include "window/main_window.h"

namespace ringmark {

struct DesktopSession::Platform {
    std::optional<FramePosition> position;
    RuntimeDirectoryStandIn runtimeDirectory;
};

DesktopSession::DesktopSession(int& argc, char** argv)
    : platform_(new Platform{FramePosition::TakeFromArguments(argc, argv), {}}) {
    SessionBusAddress::StartNoBusOfOwn();
}

DesktopSession::~DesktopSession() = default;

void DesktopSession::Started() { platform_->runtimeDirectory.Restore(); }

void DesktopSession::Abandon() { RuntimeDirectoryStandIn::RestoreCurrent(); }

const char* DesktopSession::Displays() { return "an X11 or Wayland display"; }

int DesktopSession::Run(MainWindow& window) {
    // On Wayland the compositor places the window (a client cannot), and
    // draws its title bar if it will.
    if (DrawnFrame::Needed()) {
        DrawnFrame frame(&window);
        frame.show();
        return QApplication::exec();
    }
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        // In the display's own pixels, on the monitor the position names
        // (the primary one for the middle); then kept out of the window
        // manager's maximized and full-screen states.
        const FrameKeeper frame(window, platform_->position.value_or(FramePosition()));
        const NetWmStateKeeper states(x11->connection(),
                                      static_cast<std::uint32_t>(window.winId()));
        return QApplication::exec();
    }
    window.CenterOnScreen();
    window.show();
    return QApplication::exec();
}

}  // namespace ringmark
