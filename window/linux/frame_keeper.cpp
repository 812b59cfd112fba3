#include "window/linux/frame_keeper.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "window/linux/monitor_layout.h"
#include "window/linux/net_wm_state_keeper.h"
#include "window/linux/x11_requests.h"

namespace ringmark {
namespace {

using x11::Reply;
using x11::Take;

// WM_SIZE_HINTS (ICCCM 4.1.2.3): 18 words; the ones set here.
constexpr int kWords = 18;
constexpr int kFlags = 0;
constexpr int kX = 1;
constexpr int kY = 2;
constexpr int kWinGravity = 17;
constexpr std::uint32_t kUserPosition = 1;       // USPosition
constexpr std::uint32_t kProgramPosition = 4;    // PPosition
constexpr std::uint32_t kResizeStep = 1 << 6;    // PResizeInc
constexpr std::uint32_t kBaseSize = 1 << 8;      // PBaseSize
constexpr std::uint32_t kGravityGiven = 1 << 9;  // PWinGravity
constexpr int kStatic = 10;
// How long a window manager has to say how large its frame will be (fluxbox
// offers to, but says nothing about a window it does not manage yet).
constexpr int kAnswerDue = 300;  // ms

// _NET_FRAME_EXTENTS: left, right, top, bottom; none where it is not set.
QMargins Margins(const std::vector<std::uint32_t>& extents) {
    if (extents.size() != 4) return {};
    return {static_cast<int>(extents[0]), static_cast<int>(extents[2]),
            static_cast<int>(extents[1]), static_cast<int>(extents[3])};
}

}  // namespace

FrameKeeper::FrameKeeper(QWidget& window, const FramePosition& position)
    : widget_(window), position_(position) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection_ = x11->connection();
    window_ = static_cast<std::uint32_t>(window.winId());
    // Its size as the display counts it: Qt's, scaled and rounded.
    const Reply<xcb_get_geometry_reply_t> geometry =
        Take(xcb_get_geometry_reply, connection_, xcb_get_geometry(connection_, window_));
    if (!geometry) {
        window.show();
        return;
    }
    root_ = geometry->root;
    size_ = QSize(geometry->width, geometry->height);
    const MonitorLayout layout = MonitorLayout::Read(connection_, root_);
    area_ = position.Centred() ? layout.OpeningArea()
                               : layout.AreaNearest(position.Anchor(layout.Screen()));
    QCoreApplication::instance()->installNativeEventFilter(this);

    // Asked before the window is mapped, a window manager that offers to
    // says how large its frame will be (_NET_FRAME_EXTENTS): then the frame
    // lands in its place at once and needs no move once shown (icewm moves
    // nothing larger than its free area where the window asks, once it is
    // shown).
    frameExtents_ = x11::Atom(connection_, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = x11::Atom(connection_, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        x11::TakeValues(connection_, xcb_get_property(connection_, 0, root_,
                                                      x11::Atom(connection_, "_NET_SUPPORTED"),
                                                      XCB_ATOM_ATOM, 0, 1024));
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
        Show({});
        return;
    }
    x11::SendToRoot(connection_, root_, window_, request, {});
    xcb_flush(connection_);
    waiting_ = true;
    answerDue_.setSingleShot(true);
    QObject::connect(&answerDue_, &QTimer::timeout, &answerDue_, [this] { Show({}); });
    answerDue_.start(kAnswerDue);
}

void FrameKeeper::Show(QMargins frame) {
    waiting_ = false;
    answerDue_.stop();
    const FramePosition::Gravity place = position_.ByGravity(size_, frame, area_);
    const std::uint32_t at[] = {static_cast<std::uint32_t>(place.client.x()),
                                static_cast<std::uint32_t>(place.client.y())};
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
    client_ = place.client;
    // Qt writes WM_NORMAL_HINTS of its own when it maps the window, with
    // no gravity but its own: the window manager must not read them before
    // they are replaced. It reads them once it is told of the map, and
    // cannot while this client holds the server, for a moment.
    xcb_grab_server(connection_);
    widget_.show();
    WriteHints(place.gravity, place.client);
    xcb_ungrab_server(connection_);
    xcb_flush(connection_);
}

FrameKeeper::~FrameKeeper() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void FrameKeeper::WriteHints(int gravity, QPoint place) {
    std::uint32_t hints[kWords] = {};
    const Reply<xcb_get_property_reply_t> reply =
        Take(xcb_get_property_reply, connection_,
             xcb_get_property(connection_, 0, window_, XCB_ATOM_WM_NORMAL_HINTS,
                              XCB_ATOM_WM_SIZE_HINTS, 0, kWords));
    if (reply && reply->format == 32) {
        const int length = std::min<int>(xcb_get_property_value_length(reply.get()), sizeof hints);
        std::memcpy(hints, xcb_get_property_value(reply.get()), length);
    }
    // Qt's least and largest size (the one size the window has) stay. Its
    // resize step and base size go: scaled by 1.5, Qt's step of one pixel
    // becomes 2 and its base -2, and a window manager that honours them
    // (icewm) takes a pixel off an odd height.
    hints[kFlags] = (hints[kFlags] & ~(kProgramPosition | kResizeStep | kBaseSize)) |
                    kUserPosition | kGravityGiven;
    hints[kX] = static_cast<std::uint32_t>(place.x());
    hints[kY] = static_cast<std::uint32_t>(place.y());
    hints[kWinGravity] = static_cast<std::uint32_t>(gravity);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, kWords, hints);
}

bool FrameKeeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !root_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const bool synthetic = event->response_type & 0x80;
    switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
            if (waiting_ && property->window == window_ && property->atom == frameExtents_) {
                Show(Margins(x11::TakeValues(
                    connection_, xcb_get_property(connection_, 0, window_, frameExtents_,
                                                  XCB_ATOM_CARDINAL, 0, 4))));
            }
            break;
        }
        case XCB_EXPOSE:
            if (static_cast<const xcb_expose_event_t*>(message)->window == window_ && !shown_) {
                Settled();
            }
            break;
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
            if (reparent->window == window_) framed_ = reparent->parent != root_;
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
            if (configure->window != window_ || !shown_) break;
            // Where the window itself is on the root: a window manager
            // tells it so (ICCCM), the server only where nothing frames it.
            std::optional<QPoint> client;
            if (synthetic || !framed_) client = QPoint(configure->x, configure->y);
            Resized(QSize(configure->width, configure->height), client);
            break;
        }
        default:
            break;
    }
    return false;  // Qt reads them too
}

FrameKeeper::OnScreen FrameKeeper::Look() const {
    // The frame: the window's ancestor that is a child of the root.
    xcb_window_t top = window_;
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree =
            Take(xcb_query_tree_reply, connection_, xcb_query_tree(connection_, top));
        if (!tree || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) break;
        top = tree->parent;
    }
    const xcb_get_geometry_cookie_t frameCookie = xcb_get_geometry(connection_, top);
    const xcb_get_geometry_cookie_t clientCookie = xcb_get_geometry(connection_, window_);
    const xcb_translate_coordinates_cookie_t whereCookie =
        xcb_translate_coordinates(connection_, window_, root_, 0, 0);
    const xcb_get_property_cookie_t extentsCookie =
        xcb_get_property(connection_, 0, window_, frameExtents_, XCB_ATOM_CARDINAL, 0, 4);
    const Reply<xcb_get_geometry_reply_t> frame =
        Take(xcb_get_geometry_reply, connection_, frameCookie);
    const Reply<xcb_get_geometry_reply_t> client =
        Take(xcb_get_geometry_reply, connection_, clientCookie);
    const Reply<xcb_translate_coordinates_reply_t> where =
        Take(xcb_translate_coordinates_reply, connection_, whereCookie);
    const QMargins extents = Margins(x11::TakeValues(connection_, extentsCookie));
    if (!frame || !client || !where) return {};
    const QRect window(where->dst_x, where->dst_y, client->width, client->height);
    // The frame as the user sees it: where the window manager says how
    // large it is, that (mutter's frame window has invisible borders, for
    // grabbing); where not, its window, the border included (awesome draws
    // its border with X's).
    if (!extents.isNull()) return {window.marginsAdded(extents), window};
    const int border = frame->border_width;
    return {QRect(frame->x, frame->y, frame->width + 2 * border, frame->height + 2 * border),
            window};
}

void FrameKeeper::Settled() {
    shown_ = true;
    const OnScreen now = Look();
    if (now.frame.isEmpty()) return;
    client_ = now.client.topLeft();
    // A state the window manager put it in is NetWmStateKeeper's to undo.
    if (NetWmStateKeeper::Holds(connection_, window_)) return;
    // Where the frame of the window at its own size belongs.
    const QSize frame = now.frame.size() + (size_ - now.client.size());
    const QRect target = position_.Frame(frame, area_);
    if (now.frame == target && now.client.size() == size_) return;
    client_ = now.client.topLeft() + (target.topLeft() - now.frame.topLeft());
    Ask(client_);
}

void FrameKeeper::Resized(QSize size, std::optional<QPoint> client) {
    if (size == size_) {
        askedSize_ = false;
        if (client) client_ = *client;
        return;
    }
    // Asked once: what the window manager keeps, it keeps.
    if (askedSize_ || NetWmStateKeeper::Holds(connection_, window_)) return;
    askedSize_ = true;
    Ask(client_);
}

void FrameKeeper::Ask(QPoint client) {
    // By the window's own top left (static gravity): every window manager
    // reads that alike, even one that ignores gravity (i3).
    WriteHints(kStatic, client);
    const std::uint32_t values[] = {
        static_cast<std::uint32_t>(client.x()), static_cast<std::uint32_t>(client.y()),
        static_cast<std::uint32_t>(size_.width()), static_cast<std::uint32_t>(size_.height())};
    xcb_configure_window(connection_, window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection_);
}

}  // namespace ringmark
