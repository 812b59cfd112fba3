/*
 * Implements BandPanel. Each pick validates its input, writes its stripe, stores the value and,
 * for digits and multipliers, recomputes the readouts. Recompute joins the digits into a numeral,
 * scales it by the multiplier and passes the result to SetValueText, which derives the kilo- and
 * mega-ohm texts from the ohm text. Every stripe and text change goes through SetStripe or
 * SetText, the only places that notify the observer.
 */
#include "model/band_panel.h"

#include <stdexcept>
#include <utility>

#include "model/text_conversions.h"

namespace ringmark {

BandPanel::BandPanel(PanelKind kind, TextLocale locale) : kind_(kind), locale_(std::move(locale)) {
    const Rgb idle = IdleStripeColor(kind, IdleMoment::StartUp);  // also validates kind
    stripes_.fill(idle);
}

void BandPanel::CheckDigitBand(int band) const {
    // Bands count from 1: 1..2 on a four-band panel, 1..3 on a five-band one.
    if (band < 1 || band > DigitCount()) {
        throw std::invalid_argument("no digit band " + std::to_string(band) + " on this panel");
    }
}

void BandPanel::PickDigit(int band, BandColor color) {
    // Both checks run before SetStripe, so a throw leaves the panel and the observer untouched.
    CheckDigitBand(band);
    const std::optional<int> digit = DigitOf(color);
    if (!digit) throw std::invalid_argument("the color is not a digit");

    // Band n draws on stripe n-1, so band 2 sets stripe 1.
    SetStripe(band - 1, ColorOf(kind_, color));
    digits_[static_cast<std::size_t>(band - 1)] = *digit;
    Recompute();
}

void BandPanel::PickMultiplier(BandColor color) {
    const std::optional<double> multiplier = MultiplierOf(color);
    if (!multiplier) throw std::invalid_argument("the color is not a multiplier");

    // The multiplier stripe follows the digits: stripe 2 on a four-band panel, stripe 3 on a
    // five-band one.
    SetStripe(MultiplierStripe(), ColorOf(kind_, color));
    multiplier_ = *multiplier;
    Recompute();
}

void BandPanel::PickTolerance(ToleranceChoice choice) {
    const std::optional<Tolerance> tolerance = ToleranceOf(kind_, choice);
    if (!tolerance) throw std::invalid_argument("this panel offers no such tolerance");

    SetStripe(ToleranceStripe(), tolerance->stripe);
    // The tolerance does not enter the ohm value, so no Recompute.
    SetText(Readout::Tolerance, std::string(tolerance->text));
}

void BandPanel::Reset() {
    digits_.fill(0);
    // With the multiplier back at 0, later digit picks give 0 until a multiplier is picked again.
    multiplier_ = 0;
    SetValueText("0");
    SetText(Readout::KiloOhm, "0");
    SetText(Readout::MegaOhm, "0");
    SetText(Readout::Tolerance, "0");
    const Rgb idle = IdleStripeColor(kind_, IdleMoment::AfterReset);
    // Only StripeCount stripes are reset, so a four-band panel never touches its fifth slot.
    for (int stripe = 0; stripe < StripeCount(); ++stripe) SetStripe(stripe, idle);
}

double BandPanel::Digit(int band) const {
    CheckDigitBand(band);
    return digits_[static_cast<std::size_t>(band - 1)];
}

Rgb BandPanel::StripeColor(int stripe) const {
    if (stripe < 0 || stripe >= StripeCount()) {
        throw std::invalid_argument("no stripe " + std::to_string(stripe) + " on this panel");
    }
    return stripes_[static_cast<std::size_t>(stripe)];
}

void BandPanel::Recompute() {
    // The digits are joined as text and read back, so a leading black band
    // ("02") reads as 2.
    std::string numeral;
    for (int band = 0; band < DigitCount(); ++band) {
        // For example, digits 4 and 7 give "47", and with Red's multiplier 100 the value is 4700.
        numeral += NumberToText(digits_[static_cast<std::size_t>(band)], locale_);
    }
    // Before any multiplier pick multiplier_ is 0, so the value stays 0.
    ohmValue_ = TextToNumber(numeral, locale_) * multiplier_;
    SetValueText(NumberToText(ohmValue_, locale_));
}

void BandPanel::SetValueText(std::string text) {
    SetText(Readout::Ohm, std::move(text));
    // Scaled from the ohm text as shown, so all three boxes agree digit for
    // digit with what the user reads.
    const double ohms = TextToNumber(Text(Readout::Ohm), locale_);
    // 4700 ohms shown as the ohm text gives 4700/1000 and 4700/1000000 for the other two boxes.
    SetText(Readout::KiloOhm, NumberToText(ohms / 1000, locale_));
    SetText(Readout::MegaOhm, NumberToText(ohms / 1000000, locale_));
}

void BandPanel::SetStripe(int stripe, Rgb color) {
    // No range check here; callers pass indices already bounded by StripeCount or the stripe
    // getters.
    stripes_[static_cast<std::size_t>(stripe)] = color;
    if (observer_) observer_->StripeChanged(stripe, color);
}

void BandPanel::SetText(Readout readout, std::string text) {
    std::string& slot = texts_[static_cast<std::size_t>(readout)];
    // The observer gets a view of the stored slot, not of the moved-from argument; the view is
    // valid until this readout is set again.
    slot = std::move(text);
    if (observer_) observer_->ReadoutChanged(readout, slot);
}

}  // namespace ringmark
