#include "window/desktop_session.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdint>
#include <optional>

#include "window/linux/drawn_frame.h"
#include "window/linux/frame_position.h"
#include "window/linux/net_wm_state_keeper.h"
#include "window/linux/placed_show.h"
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
    const std::optional<FramePosition>& position = platform_->position;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (x11 && screen && position && !position->Centred()) {
        // Offsets run to the edges of the whole screen, as in other X11
        // programs.
        PlacedShow::Show(window, *position, screen->virtualGeometry());
    } else {
        // Not by the centre's gravity: openbox takes it for another point.
        window.CenterOnScreen();
        window.show();
    }
    std::optional<NetWmStateKeeper> keeper;
    if (x11) keeper.emplace(x11->connection(), static_cast<std::uint32_t>(window.winId()));
    return QApplication::exec();
}

}  // namespace ringmark
