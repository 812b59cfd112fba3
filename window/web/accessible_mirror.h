#pragma once

#include <QObject>

class QAccessibleEvent;
class QWidget;

namespace ringmark {

// What a screen reader finds of the window in the browser. Qt's browser
// platform shows the window as one canvas, which assistive technology
// cannot look into; the page keeps a copy of the window's accessibility
// tree in HTML instead (buttons named as on the desktop, the boxes'
// values, the clock line), out of sight but in the reading order, and its
// buttons press the window's. The mirror sends the tree once and every
// change of a name or value after; the page sends back presses.
class AccessibleMirror : public QObject {
    Q_OBJECT
  public:
    explicit AccessibleMirror(QWidget* window);
    ~AccessibleMirror() override;

    // Presses the control the page knows by `id`, as a screen reader's
    // activate command does; false where there is no such button.
    static bool Press(unsigned id);

  private:
    static void Updated(QAccessibleEvent* event);
    void SendTree();
    static AccessibleMirror* current_;
    QWidget* window_;
};

}  // namespace ringmark
