#pragma once

#include <QWidget>

namespace ringmark {

class CompositorDecorations;
class TitleBar;

// The window's frame where the program draws it itself: on Wayland where
// the compositor draws none, Qt would otherwise draw a title bar with a
// maximize button, and a compositor (weston) ends a client whose maximized
// window keeps its size. The frame
// is the top-level window: the title bar above the client window, which
// keeps its designed size.
class DrawnFrame : public QWidget {
  public:
    // Takes `client` (a window) in as its content; gives it back when the
    // frame goes, so the caller keeps owning it.
    explicit DrawnFrame(QWidget* client);
    ~DrawnFrame() override;

    // True where the display server leaves the title bar to the client: on
    // Wayland, unless the compositor offers to decorate the window.
    static bool Needed(const CompositorDecorations& decorations);

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QSize DesignedSize() const;

    QWidget* client_;
    TitleBar* titleBar_;
    bool shown_ = false;  // drawn once, at its fixed size
};

}  // namespace ringmark
