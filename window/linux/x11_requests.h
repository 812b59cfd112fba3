#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// The X11 requests the program makes on Qt's own connection, and their
// answers. An error (a window gone in the meantime, say) reads as no
// answer: taken with its reply, it does not reach Qt, which would print it.

namespace ringmark::x11 {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Take(xcb_get_geometry_reply, connection, cookie)
template <typename T, typename Cookie>
Reply<T> Take(T* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
              xcb_connection_t* connection, Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply<T> answer(reply(connection, cookie, &error));
    std::free(error);
    return answer;
}

inline xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, std::string_view name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
}
inline xcb_atom_t TakeAtom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    const Reply<xcb_intern_atom_reply_t> reply = Take(xcb_intern_atom_reply, connection, cookie);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}
inline xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    return TakeAtom(connection, AskAtom(connection, name));
}

// The 32-bit values of a property (CARDINAL, ATOM...); none where it is
// not set.
inline std::vector<std::uint32_t> TakeValues(xcb_connection_t* connection,
                                             xcb_get_property_cookie_t cookie) {
    const Reply<xcb_get_property_reply_t> reply = Take(xcb_get_property_reply, connection, cookie);
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Sends the window manager (on `root`) a client message about `window`
// (EWMH's requests: _NET_WM_STATE, _NET_REQUEST_FRAME_EXTENTS...).
inline void SendToRoot(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                       xcb_atom_t type, const std::uint32_t (&data)[5]) {
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::memcpy(message.data.data32, data, sizeof data);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

}  // namespace ringmark::x11
