#pragma once

#include <QLine>
#include <QList>
#include <QWidget>
#include <array>
#include <string_view>
#include <vector>

#include "model/band_panel.h"

class QLineEdit;
class QPushButton;

namespace ringmark {

// One readout group: the panel's value in ohm, kiloohm and megaohm, its
// tolerance, and the reset button, inside a three-sided outline that opens
// toward the panel's frame. The boxes show what the panel reports through
// ShowText; the reset button is one call on the panel.
class ReadoutGroup : public QWidget {
    Q_OBJECT
  public:
    ReadoutGroup(BandPanel& panel, QWidget* parent);

    void ShowText(Readout readout, std::string_view text);

    QLineEdit* Box(Readout readout) const { return boxes_[static_cast<std::size_t>(readout)]; }
    // The controls that take the keyboard focus, in tab order: the four
    // boxes, then the reset button.
    QList<QWidget*> FocusChain() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void SetBoxText(QLineEdit* box, const QString& text);

    std::array<QLineEdit*, kReadoutCount> boxes_{};
    QPushButton* reset_ = nullptr;
    std::vector<QLine> outline_;  // in this widget's pixels
};

}  // namespace ringmark
