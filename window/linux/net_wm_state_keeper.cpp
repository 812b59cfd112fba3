#include "window/linux/net_wm_state_keeper.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

namespace ringmark {
namespace {

// The window manager states that change the window's size (EWMH).
constexpr std::string_view kResizing[] = {
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_FULLSCREEN",
};
constexpr std::uint32_t kRemove = 0;           // _NET_WM_STATE_REMOVE
constexpr std::uint32_t kFromApplication = 1;  // the source of the request

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

std::uint32_t Atom(xcb_connection_t* connection, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

}  // namespace

NetWmStateKeeper::NetWmStateKeeper(xcb_connection_t* connection, std::uint32_t window)
    : connection_(connection), window_(window) {
    netWmState_ = Atom(connection, "_NET_WM_STATE");
    for (std::size_t i = 0; i < std::size(kResizing); ++i) {
        resizing_[i] = Atom(connection, kResizing[i]);
    }
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (tree) root_ = tree->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NetWmStateKeeper::~NetWmStateKeeper() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool NetWmStateKeeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window == window_ && notify->atom == netWmState_) StateChanged();
    return false;  // Qt reads the states it knows too
}

void NetWmStateKeeper::StateChanged() {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window_, netWmState_, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    unsigned resizing = 0;
    if (reply && reply->format == 32) {
        const auto* states = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int i = 0; i < count; ++i) {
            for (std::size_t j = 0; j < std::size(kResizing); ++j) {
                if (states[i] == resizing_[j]) resizing |= 1u << j;
            }
        }
    }
    // Already asked: the window manager has yet to answer, or keeps them.
    if (resizing == askedToDrop_) return;
    askedToDrop_ = resizing;
    if (!resizing || !root_) return;
    // One request drops up to two states; the window manager restores the
    // size and place the window had before it took them.
    std::uint32_t dropped[std::size(kResizing)] = {};
    int count = 0;
    for (std::size_t j = 0; j < std::size(kResizing); ++j) {
        if (resizing & (1u << j)) dropped[count++] = resizing_[j];
    }
    for (int i = 0; i < count; i += 2) {
        xcb_client_message_event_t request;
        std::memset(&request, 0, sizeof request);
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window_;
        request.type = netWmState_;
        request.data.data32[0] = kRemove;
        request.data.data32[1] = dropped[i];
        request.data.data32[2] = i + 1 < count ? dropped[i + 1] : 0;
        request.data.data32[3] = kFromApplication;
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    }
    xcb_flush(connection_);
}

}  // namespace ringmark
