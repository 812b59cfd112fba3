#pragma once

#include <QLabel>

namespace ringmark {

// A text label that reports a left mouse click, for captions that act as a
// choice (the "None Color" tolerance).
class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    ClickableLabel(const QString& text, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace ringmark
