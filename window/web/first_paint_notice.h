#pragma once

#include <QObject>

class QWidget;

namespace ringmark {

// Tells the page around the window (its JavaScript hook
// Module.ringmarkShown) once the window has painted for the first time and
// handed the picture to the browser: the page then takes its loading
// message away, and the start-up benchmark takes the time.
class FirstPaintNotice : public QObject {
    Q_OBJECT
  public:
    explicit FirstPaintNotice(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
};

}  // namespace ringmark
