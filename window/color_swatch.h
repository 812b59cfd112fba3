#pragma once

#include <QAbstractButton>
#include <QColor>

namespace ringmark {

// A borderless solid colour cell that reports mouse clicks. It is a button
// for assistive technology (so a screen reader can name and press it), but it
// never takes the keyboard focus: keys on a swatch do nothing.
class ColorSwatch : public QAbstractButton {
    Q_OBJECT
  public:
    ColorSwatch(QColor color, QWidget* parent);

    QColor color() const { return color_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Only a mouse click picks a color; a button would also answer Space.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    QColor color_;
};

}  // namespace ringmark
