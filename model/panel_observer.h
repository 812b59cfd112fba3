#pragma once

#include <cstdint>
#include <string_view>

#include "model/band_color_table.h"

namespace ringmark {

// The four texts a panel shows.
enum class Readout : std::uint8_t { Ohm, KiloOhm, MegaOhm, Tolerance };
inline constexpr int kReadoutCount = 4;

// What a BandPanel tells whoever mirrors it. Every stripe colour and readout
// text the panel sets is reported, in the order it sets them, even when the
// new value equals the old one. Calls arrive synchronously, inside the
// operation that causes them.
class PanelObserver {
  public:
    virtual ~PanelObserver() = default;
    // `stripe` counts bands from 0: the digits, then the multiplier, then the
    // tolerance.
    virtual void StripeChanged(int stripe, Rgb color) = 0;
    virtual void ReadoutChanged(Readout readout, std::string_view text) = 0;
};

}  // namespace ringmark
