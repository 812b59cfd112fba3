#pragma once

#include <QObject>

class QWidget;

// Ends the event loop once the watched top-level widget has painted for the
// first time and that paint has been flushed to the display server: the
// moment a user first sees the window.
class FirstPaintQuit : public QObject {
    Q_OBJECT
  public:
    explicit FirstPaintQuit(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
};
