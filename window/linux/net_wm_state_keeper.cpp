/*
 * Keeps one window out of the window manager's resizing states. The constructor resolves the atoms
 * and the root window once, then installs itself as Qt's native event filter. Each PropertyNotify
 * for _NET_WM_STATE on the window makes StateChanged read the state list back. It picks out the
 * maximized and full-screen states and sends the root window client messages asking for their
 * removal. askedToDrop_ remembers the set last acted on, so an unchanged set is not asked for
 * again. Holds() is a standalone check of the same property that needs no keeper.
 */
#include "window/linux/net_wm_state_keeper.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "window/linux/x11_requests.h"

namespace ringmark {
namespace {

// The window manager states that change the window's size (EWMH).
constexpr std::string_view kResizing[] = {
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_FULLSCREEN",
};
// EWMH's action and source-indication values for a _NET_WM_STATE client message.
constexpr std::uint32_t kRemove = 0;           // _NET_WM_STATE_REMOVE
constexpr std::uint32_t kFromApplication = 1;  // the source of the request

}  // namespace

NetWmStateKeeper::NetWmStateKeeper(xcb_connection_t* connection, std::uint32_t window)
    : connection_(connection), window_(window) {
    netWmState_ = x11::Atom(connection, "_NET_WM_STATE");
    // resizing_ follows kResizing's order, so bit j of a state set stands for resizing_[j].
    for (std::size_t i = 0; i < std::size(kResizing); ++i) {
        resizing_[i] = x11::Atom(connection, kResizing[i]);
    }
    const x11::Reply<xcb_query_tree_reply_t> tree =
        x11::Take(xcb_query_tree_reply, connection, xcb_query_tree(connection, window));
    // Without a root the keeper still records states but sends no requests.
    if (tree) root_ = tree->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NetWmStateKeeper::~NetWmStateKeeper() {
    // The application may already be gone when the keeper is destroyed.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool NetWmStateKeeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent with SendEvent; masking it lets those count as property
    // changes too.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window == window_ && notify->atom == netWmState_) StateChanged();
    return false;  // Qt reads the states it knows too
}

// Interns its atoms on each call, since it runs without a keeper's cached ones; up to 64 states
// are read.
bool NetWmStateKeeper::Holds(xcb_connection_t* connection, std::uint32_t window) {
    const std::vector<std::uint32_t> states = x11::TakeValues(
        connection, xcb_get_property(connection, 0, window, x11::Atom(connection, "_NET_WM_STATE"),
                                     XCB_ATOM_ATOM, 0, 64));
    for (const std::string_view name : kResizing) {
        if (std::find(states.begin(), states.end(), x11::Atom(connection, name)) != states.end()) {
            return true;
        }
    }
    return false;
}

void NetWmStateKeeper::StateChanged() {
    const std::vector<std::uint32_t> states = x11::TakeValues(
        connection_, xcb_get_property(connection_, 0, window_, netWmState_, XCB_ATOM_ATOM, 0, 64));
    // Maximized vertically and full screen, for example, give bits 0 and 2, that is 5.
    unsigned resizing = 0;
    for (const std::uint32_t state : states) {
        for (std::size_t j = 0; j < std::size(kResizing); ++j) {
            if (state == resizing_[j]) resizing |= 1u << j;
        }
    }
    // Already asked: the window manager has yet to answer, or keeps them.
    if (resizing == askedToDrop_) return;
    // Recorded even when empty, so a set that returns after being dropped is asked for again.
    askedToDrop_ = resizing;
    if (!resizing || !root_) return;
    // One request drops up to two states; the window manager restores the
    // size and place the window had before it took them.
    std::uint32_t dropped[std::size(kResizing)] = {};
    int count = 0;
    for (std::size_t j = 0; j < std::size(kResizing); ++j) {
        if (resizing & (1u << j)) dropped[count++] = resizing_[j];
    }
    // Three states take two messages: the first names both maximized states, the second full
    // screen with 0 as its second property.
    for (int i = 0; i < count; i += 2) {
        const std::uint32_t data[5] = {kRemove, dropped[i], i + 1 < count ? dropped[i + 1] : 0,
                                       kFromApplication, 0};
        x11::SendToRoot(connection_, root_, window_, netWmState_, data);
    }
    // Flushed so the requests leave now rather than whenever Qt next flushes.
    xcb_flush(connection_);
}

}  // namespace ringmark
