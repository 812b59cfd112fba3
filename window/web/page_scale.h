#pragma once

#include <QObject>

class QWidget;

namespace ringmark {

// The window at the scale the page gives it. Where the browser's window is
// smaller than the design, the page makes the canvas smaller
// (ringmark-page.js) and says by how much (Module.ringmarkScale at start,
// Module.ringmarkSetScale later, when the phone is turned); Qt then draws
// the window at that scale, straight into the canvas's device pixels, so
// it stays sharp. That is Qt's scale factor of a screen, set here directly:
// Qt takes none below 1 from the screen's DPI. The window stays in the
// middle of the canvas.
class PageScale : public QObject {
    Q_OBJECT
  public:
    // The page's scale at start, for Qt's screen before any window is made.
    static void ApplyInitial();

    explicit PageScale(QWidget* window);
    ~PageScale() override;

    // Bound to the page as Module.ringmarkSetScale.
    static void Set(double scale);

  private:
    void Place();
    QWidget* window_;
    static PageScale* current_;
};

}  // namespace ringmark
