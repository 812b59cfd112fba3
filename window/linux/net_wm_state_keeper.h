#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

struct xcb_connection_t;

namespace ringmark {

// Keeps an X11 window of one size out of the window manager's maximized
// and full-screen states, in one direction or both. Qt reports a window
// maximized only in both directions, so a window manager that stretches
// the window in one (fluxbox does, for "maximized_vert") would leave it so:
// the window reads the window manager's own word, _NET_WM_STATE, and asks
// it to drop every such state, which puts the window back in its size and
// place. Where the window manager keeps a state it was asked to drop, the
// window takes it and asks no more until the set of states changes.
class NetWmStateKeeper : public QAbstractNativeEventFilter {
  public:
    // `window` on `connection`, Qt's own; the keeper watches it for as
    // long as it lives.
    NetWmStateKeeper(xcb_connection_t* connection, std::uint32_t window);
    ~NetWmStateKeeper() override;
    NetWmStateKeeper(const NetWmStateKeeper&) = delete;
    NetWmStateKeeper& operator=(const NetWmStateKeeper&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Whether the window manager holds `window` maximized, in one direction
    // or both, or full screen.
    static bool Holds(xcb_connection_t* connection, std::uint32_t window);

  private:
    void StateChanged();

    xcb_connection_t* connection_;
    std::uint32_t window_;
    std::uint32_t root_ = 0;
    std::uint32_t netWmState_ = 0;
    // The states that resize the window, as bits of kResizing's order.
    std::uint32_t resizing_[3] = {};
    unsigned askedToDrop_ = 0;  // the states last asked to drop
};

}  // namespace ringmark
