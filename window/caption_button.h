#pragma once

#include <QAbstractButton>

namespace ringmark {

// A text caption that acts as a choice ("None Color"): drawn exactly as a
// label draws its text on the window's background, clicked like a button.
// Being a button, assistive tools offer the same "Press" action on it as on
// the swatches beside it, and a press there is a click. Like the swatches it
// takes no keyboard focus.
class CaptionButton : public QAbstractButton {
    Q_OBJECT
  public:
    CaptionButton(const QString& text, QWidget* parent);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Only a mouse click picks; a button would also answer Space.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace ringmark
