#pragma once

#include <QGroupBox>
#include <QLineF>
#include <vector>

#include "model/band_panel.h"

class QLabel;

namespace ringmark {

// One color-code panel: the resistor drawing with its stripes, the band
// headings with their leader lines, and the swatch grid. A swatch click is
// one call on the frame's BandPanel; the frame shows the stripe colours the
// panel reports back through ShowStripe.
class ColorCodeFrame : public QGroupBox {
    Q_OBJECT
  public:
    ColorCodeFrame(BandPanel& panel, QWidget* parent);

    void ShowStripe(int stripe, Rgb color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildDrawingAndStripes();
    void BuildHeadings();
    void BuildSwatchGrid();
    void BuildColorNames();

    struct Stripe {
        QLabel* cell;
        QString spokenBand;  // "1st digit", for screen readers
    };

    BandPanel& panel_;
    std::vector<Stripe> stripes_;
    // Decoration is painted, not built from widgets: the resistor drawing
    // (beneath all the frame's controls), the leader lines (in their own
    // colour) and the dashes in empty grid cells (window-text colour).
    std::vector<QLineF> leaderLines_;
    std::vector<QLineF> dashes_;
};

}  // namespace ringmark
