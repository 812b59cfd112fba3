#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace ringmark {

// Calls `then` once the watched top-level widget has painted for the first
// time and handed that picture on (to the display server, or to the
// browser's canvas): the moment a user first sees the window. The start-up
// benchmarks take their time then, and the page takes its loading message
// away.
class FirstPaint : public QObject {
    Q_OBJECT
  public:
    FirstPaint(QWidget* window, std::function<void()> then);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void()> then_;
};

}  // namespace ringmark
