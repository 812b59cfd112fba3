#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace ringmark {

// The monitors of an X11 screen as the X server reports them (RandR), in
// the display's own pixels, with the part of the screen that panels and
// task bars leave free and where the pointer is: which monitor a window
// goes on, and in what part of it, is decided here.
class MonitorLayout {
  public:
    struct Monitor {
        QRect area;
        bool primary = false;
    };

    // `free` is the part of `screen` no panel takes; no monitors is one
    // monitor as large as the screen.
    MonitorLayout(const QRect& screen, std::vector<Monitor> monitors, const QRect& free,
                  QPoint pointer);

    // The layout of the screen whose root window is `root`: RandR's
    // monitors, the free part the window manager publishes
    // (_NET_WORKAREA) or, where it publishes none, the screen less the
    // panels' struts.
    static MonitorLayout Read(xcb_connection_t* connection, std::uint32_t root);

    const QRect& Screen() const { return screen_; }

    // The free part of the monitor a window opens on: the primary one;
    // where none is marked primary, the one the pointer is on; else the
    // first.
    QRect OpeningArea() const;

    // The free part of the monitor `point` lies on, or of the one nearest
    // to it (the primary one among equals).
    QRect AreaNearest(QPoint point) const;

  private:
    QRect FreePart(const Monitor& monitor) const;

    QRect screen_;
    std::vector<Monitor> monitors_;
    QRect free_;
    QPoint pointer_;
};

}  // namespace ringmark
