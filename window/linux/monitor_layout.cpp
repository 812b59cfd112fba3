/*
 * Builds a MonitorLayout from the X server and answers which monitor's free part a window belongs
 * on. Read() sends its requests before it takes any reply, so they travel together. It then
 * combines the root window's size, the pointer, the current desktop's work area (or, lacking one,
 * the screen less the panels' struts) and RandR's monitors. Every lookup goes through FreePart,
 * which clips a monitor to the free area. An empty monitor list becomes one screen-sized monitor,
 * so the lookups always have a monitor to return.
 */
#include "window/linux/monitor_layout.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>

#include "window/linux/x11_requests.h"

namespace ringmark {
namespace {

using x11::Reply;
using x11::Take;

// Asks for up to `count` 32-bit CARDINAL values of `property` from its start, without deleting it;
// the reply is taken later, so several of these can be in flight at once.
xcb_get_property_cookie_t AskCardinals(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t property, std::uint32_t count) {
    return xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, count);
}

// RandR 1.5's monitors, where the server has them.
std::vector<MonitorLayout::Monitor> ReadMonitors(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    // Without RandR the list stays empty and the constructor falls back to one monitor as large as
    // the screen.
    if (!randr || !randr->present) return {};
    const Reply<xcb_randr_query_version_reply_t> version =
        Take(xcb_randr_query_version_reply, connection, xcb_randr_query_version(connection, 1, 5));
    // A 1.x server below 1.5 has no GetMonitors request, so it is not asked.
    if (!version || (version->major_version == 1 && version->minor_version < 5)) return {};
    const Reply<xcb_randr_get_monitors_reply_t> reply =
        Take(xcb_randr_get_monitors_reply, connection, xcb_randr_get_monitors(connection, root, 1));
    std::vector<MonitorLayout::Monitor> monitors;
    if (!reply) return monitors;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        monitors.push_back({QRect(it.data->x, it.data->y, it.data->width, it.data->height),
                            it.data->primary != 0});
    }
    return monitors;
}

// The screen less what the panels' struts (left, right, top, bottom) keep
// for themselves, for window managers that publish no work area.
QRect FreeOfStruts(xcb_connection_t* connection, xcb_window_t root, const QRect& screen) {
    const xcb_intern_atom_cookie_t partialCookie =
        x11::AskAtom(connection, "_NET_WM_STRUT_PARTIAL");
    const xcb_intern_atom_cookie_t strutCookie = x11::AskAtom(connection, "_NET_WM_STRUT");
    const Reply<xcb_query_tree_reply_t> tree =
        Take(xcb_query_tree_reply, connection, xcb_query_tree(connection, root));
    const xcb_atom_t partial = x11::TakeAtom(connection, partialCookie);
    const xcb_atom_t strut = x11::TakeAtom(connection, strutCookie);
    // Without the tree or either atom, nothing is taken off the screen.
    if (!tree || !partial || !strut) return screen;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t partial, strut;
    };
    std::vector<Asked> asked;
    // Every child's three requests go out before any reply is read, so the server answers them all
    // in one pass instead of three round trips per window.
    for (int i = 0; i < count; ++i) {
        asked.push_back({xcb_get_window_attributes(connection, children[i]),
                         AskCardinals(connection, children[i], partial, 4),
                         AskCardinals(connection, children[i], strut, 4)});
    }
    std::uint32_t kept[4] = {};  // left, right, top, bottom
    for (const Asked& one : asked) {
        const Reply<xcb_get_window_attributes_reply_t> attributes =
            Take(xcb_get_window_attributes_reply, connection, one.attributes);
        std::vector<std::uint32_t> sides = x11::TakeValues(connection, one.partial);
        const std::vector<std::uint32_t> plain = x11::TakeValues(connection, one.strut);
        // _NET_WM_STRUT_PARTIAL starts with the same left, right, top, bottom values; a window
        // with fewer than four of them falls back to its plain _NET_WM_STRUT.
        if (sides.size() < 4) sides = plain;
        // Struts of unmapped or unviewable windows keep nothing.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || sides.size() < 4) {
            continue;
        }
        // The widest strut per side wins, and struts on one side do not add up: panels of 30 and
        // 24 pixels at the top keep 30.
        for (int side = 0; side < 4; ++side) kept[side] = std::max(kept[side], sides[side]);
    }
    // For example, a 1920x1080 screen with 30 kept at the top and 40 at the bottom gives QRect(0,
    // 30, 1920, 1010).
    return screen.adjusted(static_cast<int>(kept[0]), static_cast<int>(kept[2]),
                           -static_cast<int>(kept[1]), -static_cast<int>(kept[3]));
}

// Manhattan distance from `point` to the closed rectangle `area`: its far
// edges count as on it, so a corner of the screen is on a monitor.
int Distance(QPoint point, const QRect& area) {
    // Zero anywhere from start to end, end being one past the last pixel: x = 1920 against an area
    // at 0 of width 1920 is 0 apart.
    const auto apart = [](int value, int start, int end) {
        return std::max({start - value, 0, value - end});
    };
    return apart(point.x(), area.x(), area.x() + area.width()) +
           apart(point.y(), area.y(), area.y() + area.height());
}

}  // namespace

MonitorLayout::MonitorLayout(const QRect& screen, std::vector<Monitor> monitors, const QRect& free,
                             QPoint pointer)
    : screen_(screen), monitors_(std::move(monitors)), free_(free), pointer_(pointer) {
    // Keeps at least one monitor, which OpeningArea's and AreaNearest's fallbacks rely on.
    if (monitors_.empty()) monitors_.push_back({screen_, false});
}

MonitorLayout MonitorLayout::Read(xcb_connection_t* connection, std::uint32_t root) {
    const xcb_intern_atom_cookie_t workAreaCookie = x11::AskAtom(connection, "_NET_WORKAREA");
    const xcb_intern_atom_cookie_t desktopCookie = x11::AskAtom(connection, "_NET_CURRENT_DESKTOP");
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, root);
    const xcb_query_pointer_cookie_t pointerCookie = xcb_query_pointer(connection, root);
    const xcb_atom_t workAreaAtom = x11::TakeAtom(connection, workAreaCookie);
    const xcb_atom_t desktopAtom = x11::TakeAtom(connection, desktopCookie);
    // The property requests need the atoms, so they wait for those two replies; 256 values cover
    // 64 desktops' work areas.
    const xcb_get_property_cookie_t workAreaValue =
        AskCardinals(connection, root, workAreaAtom, 256);
    const xcb_get_property_cookie_t desktopValue = AskCardinals(connection, root, desktopAtom, 1);

    QRect screen;
    const Reply<xcb_get_geometry_reply_t> geometry =
        Take(xcb_get_geometry_reply, connection, geometryCookie);
    // The screen starts at the origin with the root window's size; a failed reply leaves it an
    // empty QRect.
    if (geometry) screen = QRect(0, 0, geometry->width, geometry->height);
    // (-1, -1) stands for a pointer on another screen or one that could not be read.
    QPoint pointer(-1, -1);
    const Reply<xcb_query_pointer_reply_t> where =
        Take(xcb_query_pointer_reply, connection, pointerCookie);
    if (where && where->same_screen) pointer = QPoint(where->root_x, where->root_y);

    // One work area per desktop, as x, y, width, height; the current
    // desktop's.
    const std::vector<std::uint32_t> workAreas = x11::TakeValues(connection, workAreaValue);
    const std::vector<std::uint32_t> desktop = x11::TakeValues(connection, desktopValue);
    // Four values per desktop: desktop 2 reads values 8 to 11; no current desktop reads desktop
    // 0's.
    const std::size_t first = 4 * (desktop.empty() ? 0 : desktop.front());
    QRect free;
    // A list too short for the current desktop counts as no work area, and the struts are used
    // instead.
    if (first + 4 <= workAreas.size()) {
        free =
            QRect(static_cast<int>(workAreas[first]), static_cast<int>(workAreas[first + 1]),
                  static_cast<int>(workAreas[first + 2]), static_cast<int>(workAreas[first + 3]));
    } else {
        free = FreeOfStruts(connection, root, screen);
    }
    return MonitorLayout(screen, ReadMonitors(connection, root), free, pointer);
}

QRect MonitorLayout::FreePart(const Monitor& monitor) const {
    // A monitor at (1920, 0, 1920, 1080) with free area (0, 30, 3840, 1050) gives (1920, 30, 1920,
    // 1050); a monitor the free area misses is used whole.
    const QRect free = monitor.area & free_;
    return free.isEmpty() ? monitor.area : free;
}

QRect MonitorLayout::OpeningArea() const {
    for (const Monitor& monitor : monitors_) {
        if (monitor.primary) return FreePart(monitor);
    }
    for (const Monitor& monitor : monitors_) {
        if (monitor.area.contains(pointer_)) return FreePart(monitor);
    }
    return FreePart(monitors_.front());
}

QRect MonitorLayout::AreaNearest(QPoint point) const {
    const Monitor* nearest = nullptr;
    for (const Monitor& monitor : monitors_) {
        // The first monitor is taken without measuring; a later one replaces it only when strictly
        // nearer, or equally near and primary, so between equal non-primary monitors the earlier
        // stays.
        if (!nearest) {
            nearest = &monitor;
            continue;
        }
        const int distance = Distance(point, monitor.area);
        const int best = Distance(point, nearest->area);
        if (distance < best || (distance == best && monitor.primary)) nearest = &monitor;
    }
    return FreePart(*nearest);
}

}  // namespace ringmark
