#pragma once

#include <array>
#include <string>

#include "model/band_color_table.h"
#include "model/panel_observer.h"
#include "model/text_locale.h"

namespace ringmark {

// Everything one panel of the converter knows: the digits and multiplier
// picked so far, the value they make, the stripe colours and the four readout
// texts. Platform-free; the window owns one per panel and mirrors it through
// a PanelObserver.
//
// Every operation may be called at any time and in any order. A call with a
// choice its band does not offer (a third digit on a four-band panel, Gold as
// a digit, Gray as a multiplier, NoneColor on a five-band panel, a value cast
// from outside an enum) throws std::invalid_argument before anything changes:
// the panel stays as it was and the observer hears nothing.
class BandPanel {
  public:
    explicit BandPanel(PanelKind kind, TextLocale locale = {});

    // Not copyable: the observer is attached to this one object.
    BandPanel(const BandPanel&) = delete;
    BandPanel& operator=(const BandPanel&) = delete;

    // The observer must outlive the panel or be detached with nullptr.
    void SetObserver(PanelObserver* observer) { observer_ = observer; }

    // `band` is 1 or 2 (four-band) or 1 to 3 (five-band); `color` one of the
    // rows Black..White.
    void PickDigit(int band, BandColor color);
    // Black..Violet, Gold or Silver.
    void PickMultiplier(BandColor color);
    // Four-band: Gold, Silver or NoneColor. Five-band: Brown, Red, Green,
    // Blue, Violet or Gray.
    void PickTolerance(ToleranceChoice choice);
    // Back to the start state; five-band stripes take their after-reset
    // colour, and the last computed value is kept.
    void Reset();

    PanelKind Kind() const { return kind_; }
    int DigitCount() const { return kind_ == PanelKind::FourBand ? 2 : 3; }
    int StripeCount() const { return DigitCount() + 2; }
    int MultiplierStripe() const { return DigitCount(); }
    int ToleranceStripe() const { return DigitCount() + 1; }

    // Reading a band or stripe the panel does not have throws
    // std::invalid_argument, like the operations above.
    double Digit(int band) const;  // band from 1
    double Multiplier() const { return multiplier_; }
    double OhmValue() const { return ohmValue_; }
    Rgb StripeColor(int stripe) const;  // stripe from 0
    const std::string& Text(Readout readout) const {
        return texts_[static_cast<std::size_t>(readout)];
    }

  private:
    static constexpr int kMaxStripes = 5;

    void Recompute();
    void SetValueText(std::string text);
    void SetStripe(int stripe, Rgb color);
    void SetText(Readout readout, std::string text);
    void CheckDigitBand(int band) const;

    PanelKind kind_;
    TextLocale locale_;
    PanelObserver* observer_ = nullptr;
    std::array<double, 3> digits_{};
    double multiplier_ = 0;  // 0 until a multiplier is picked, not 1
    double ohmValue_ = 0;
    std::array<Rgb, kMaxStripes> stripes_{};
    std::array<std::string, kReadoutCount> texts_{"0", "0", "0", "0"};
};

}  // namespace ringmark
