#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "window/linux/frame_position.h"

class QWidget;
struct xcb_connection_t;

namespace ringmark {

// Shows a window on X11 with its frame (title bar and borders included)
// where a FramePosition puts it on the monitors, and looks at what the
// window manager made of it. Everything is counted in the display's own
// pixels, so a scaled window lands to the pixel.
//
// Before the window is mapped, it asks the window manager how large its
// frame will be (_NET_REQUEST_FRAME_EXTENTS), where it offers to say, and
// waits a moment for the answer. WM_NORMAL_HINTS then give a
// user-specified position: the frame's top left where its size is known,
// else the corner, edge or centre the position runs from (the window
// gravity), the way X11 toolkits place windows; either way a window
// manager that follows the ICCCM frames the window in its place at once.
// Once the window is framed and shown, the frame really on screen is
// checked: where it is not where the position puts it (a window manager
// that ignores gravity, a frame only now known) or the window not of its
// size, the window asks once more, now for its own place (static gravity);
// what the window manager then does, it keeps. Later, a size the window
// manager forces on it without a maximized or full-screen state (Xwayland
// under weston) is asked back once in the same way; the states themselves
// are NetWmStateKeeper's.
class FrameKeeper : public QAbstractNativeEventFilter {
  public:
    // Shows `window` and watches it for as long as the keeper lives.
    FrameKeeper(QWidget& window, const FramePosition& position);
    ~FrameKeeper() override;
    FrameKeeper(const FrameKeeper&) = delete;
    FrameKeeper& operator=(const FrameKeeper&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    // The frame on screen now (the window itself where no window manager
    // frames it) and where the window's own top left is, on the root.
    struct OnScreen {
        QRect frame;
        QRect client;
    };
    OnScreen Look() const;
    // Shows the window, its frame's margins `frame` where known.
    void Show(QMargins frame);
    // The first look, once the window manager has framed and shown it.
    void Settled();
    // A new size, and where the window now is on the root, where known.
    void Resized(QSize size, std::optional<QPoint> client);
    // Asks the window manager for the window's own top left at `client`
    // and its designed size.
    void Ask(QPoint client);
    void WriteHints(int gravity, QPoint place);

    QWidget& widget_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t root_ = 0;
    std::uint32_t frameExtents_ = 0;  // _NET_FRAME_EXTENTS
    bool waiting_ = false;            // for the window manager to say how large
    QTimer answerDue_;                // how long it waits for that
    FramePosition position_;
    QRect area_;              // the free part of the monitor it goes on
    QSize size_;              // its designed size in the display's pixels
    QPoint client_;           // its top left, the last time it had that size
    bool shown_ = false;      // the first look is done
    bool framed_ = false;     // a window manager's frame holds it
    bool askedSize_ = false;  // asked back its size since it last had it
};

}  // namespace ringmark
