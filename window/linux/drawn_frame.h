#pragma once

#include <QWidget>

namespace ringmark {

class TitleBar;

// The top-level window around the design on Wayland. The client window
// keeps its designed size inside it, centred in whatever area the
// compositor gives (a tile, a kiosk's whole output, a forced full screen),
// the rest in the design's background. Where the compositor draws title
// bars (KWin, sway), the frame asks it for one, as every other program's
// window there has; where it draws none (weston, mutter, cage), the frame
// draws the program's own above the client window, since Qt's would offer
// to maximize a window of one size.
class DrawnFrame : public QWidget {
  public:
    enum class TitleBarBy { Program, Compositor };

    // Takes `client` (a window) in as its content; gives it back when the
    // frame goes, so the caller keeps owning it.
    DrawnFrame(QWidget* client, TitleBarBy titleBarBy);
    ~DrawnFrame() override;

    // True on Wayland, where the compositor places and decorates windows.
    static bool Needed();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int TitleBarHeight() const;
    QSize DesignedSize() const;

    QWidget* client_;
    TitleBar* titleBar_ = nullptr;  // only where the program draws it
    bool shown_ = false;            // drawn once, where it draws its title bar
};

}  // namespace ringmark
