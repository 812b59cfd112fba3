#pragma once

#include <QWidget>

class QScrollArea;

namespace ringmark {

class TitleBar;

// The top-level window around the design on Wayland. It asks the
// compositor to draw its title bar, as every program's window there does
// (Qt leaves the choice to the compositor, xdg-decoration). Where the
// compositor draws it (KWin, sway), the window keeps one size for good, so
// the compositor offers no maximize and tiling ones float it. Where the
// compositor leaves the title bar to the program (weston, mutter, cage,
// phoc), Qt would draw a stand-in with a maximize button; the frame then
// draws the program's own bar instead, decided on the compositor's answer
// for this very window, before the window is first drawn.
// The client window keeps its designed size, centred in whatever area the
// compositor gives (a tile, a kiosk's whole output, a forced full screen),
// the rest in the design's background. Where that area is smaller than the
// design (a phone), the design pans inside it, at its size, and the title
// bar spans the area, its close button at the right edge.
class DrawnFrame : public QWidget {
  public:
    // Takes `client` (a window) in as its content; gives it back when the
    // frame goes, so the caller keeps owning it.
    explicit DrawnFrame(QWidget* client);
    ~DrawnFrame() override;

    // True on Wayland, where the compositor places and decorates windows.
    static bool Needed();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void DrawOwnTitleBar();
    int TitleBarHeight() const;
    QSize DesignedSize() const;

    QWidget* client_;
    QScrollArea* room_;             // holds the client, centred, or pans it
    TitleBar* titleBar_ = nullptr;  // only where the program draws it
    bool exposed_ = false;          // the compositor has answered for the window
};

}  // namespace ringmark
