#pragma once

#include <QWidget>

class QLabel;

namespace ringmark {

// The title bar the program draws where the display server leaves that to
// the client (Wayland without server-side decorations): the icon, the title
// and a minimize and a close button, as the fixed single border the window
// has. Nothing in it maximizes or resizes the window: the window has one
// size. Dragging it moves the window. Alt+F4 closes the window, as the
// window managers of desktops bind it: a compositor that leaves the title
// bar to the client may leave that key to it too (weston, cage), and one
// that binds it itself (mutter, phoc) keeps it, so the window closes once.
// Where the window is narrower than the title, the title ends in "...";
// the buttons stay at the right edge.
class TitleBar : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHeight = 30;

    explicit TitleBar(QWidget* window);

    void ShowTitle(const QString& title, const QIcon& icon);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    // A double click on a title bar maximizes elsewhere; here it does
    // nothing.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowFittingTitle();

    QString titleText_;
    QLabel* icon_;
    QLabel* title_;
    QWidget* minimize_;
    QWidget* close_;
};

}  // namespace ringmark
