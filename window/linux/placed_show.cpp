#include "window/linux/placed_show.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "window/linux/frame_position.h"

namespace ringmark {
namespace {

// WM_SIZE_HINTS (ICCCM 4.1.2.3): 18 words; the ones set here.
constexpr int kWords = 18;
constexpr int kFlags = 0;
constexpr int kX = 1;
constexpr int kY = 2;
constexpr int kWinGravity = 17;
constexpr std::uint32_t kUserPosition = 1;       // USPosition
constexpr std::uint32_t kProgramPosition = 4;    // PPosition
constexpr std::uint32_t kGravityGiven = 1 << 9;  // PWinGravity

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

}  // namespace

void PlacedShow::Show(QWidget& window, const FramePosition& position, const QRect& area) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        window.show();
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The window manager counts in the display's pixels, the window in
    // Qt's (more of them where the screen is scaled).
    const qreal ratio = window.devicePixelRatioF();
    const FramePosition::Gravity place = position.ByGravity(
        window.size() * ratio, QRect(area.topLeft() * ratio, area.size() * ratio));
    window.move(place.client / ratio);

    // Qt writes WM_NORMAL_HINTS of its own when it maps the window, with
    // no gravity but its own: the window manager must not read them before
    // they are replaced. It reads them once it is told of the map, and
    // cannot while this client holds the server, for a moment.
    xcb_grab_server(connection);
    window.show();
    std::uint32_t hints[kWords] = {};
    const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, kWords),
                               nullptr));
    // Qt's own (the one size the window has, as its least and largest) stay.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4) {
        const int length = std::min<int>(xcb_get_property_value_length(reply.get()), sizeof hints);
        std::memcpy(hints, xcb_get_property_value(reply.get()), length);
    }
    hints[kFlags] = (hints[kFlags] & ~kProgramPosition) | kUserPosition | kGravityGiven;
    hints[kX] = static_cast<std::uint32_t>(place.client.x());
    hints[kY] = static_cast<std::uint32_t>(place.client.y());
    hints[kWinGravity] = static_cast<std::uint32_t>(place.gravity);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, kWords, hints);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

}  // namespace ringmark
