#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace ringmark {

// The program's pictures: the two resistor drawings under the colour-code
// panels and the icon. They are painted in code from tables of shapes, so
// the program needs no SVG library; window/resources holds the same
// pictures as SVG, the design's source, and a test requires both to give the
// same pixels.
enum class DrawingName { FourBandResistor, FiveBandResistor, Icon };

class Drawing {
  public:
    explicit Drawing(DrawingName name);

    // The size the picture is designed at, in pixels.
    QSize Size() const;
    // Stretches the picture over `target` (in the painter's coordinates),
    // antialiased; leaves the painter's state as it found it.
    void Paint(QPainter& painter, const QRectF& target) const;
    // The picture filling a transparent image of `size` pixels.
    QImage Image(QSize size) const;

  private:
    DrawingName name_;
};

}  // namespace ringmark
