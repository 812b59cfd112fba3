#pragma once

class QRect;
class QWidget;

namespace ringmark {

class FramePosition;

// Shows a window on X11 where a frame position puts it, the way X11
// toolkits do: before the window is mapped, WM_NORMAL_HINTS name the
// corner, edge or centre the position runs from (the window gravity), with
// a user-specified position that puts the frame's outer edge there. Every
// window manager that follows the ICCCM then frames it in its place at
// once, whatever its title bar and borders measure; the window does not
// move again once it is shown.
class PlacedShow {
  public:
    // `area` is the part of the screen the position runs in, in Qt's
    // coordinates.
    static void Show(QWidget& window, const FramePosition& position, const QRect& area);
};

}  // namespace ringmark
