#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What each band color means. Every swatch, every stripe colour and every
// digit, multiplier or tolerance a click produces is looked up here. The data
// is constant; the two panels share it and differ only where a lookup takes a
// PanelKind.

namespace ringmark {

// The twelve band colors in swatch-row order (row 0 at the top).
enum class BandColor : std::uint8_t {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Gray,
    White,
    Gold,
    Silver,
};
inline constexpr int kBandColorCount = 12;

enum class PanelKind : std::uint8_t { FourBand, FiveBand };

// A 24-bit colour.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr std::uint32_t Hex() const { return (r << 16) | (g << 8) | b; }
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A tolerance pick: a band color, or NoneColor for a four-band resistor that
// has no tolerance band at all.
using ToleranceChoice = std::optional<BandColor>;
inline constexpr ToleranceChoice NoneColor = std::nullopt;

struct Tolerance {
    Rgb stripe;
    std::string_view text;  // what the tolerance readout shows, without "%"
};

// The four-band drawing's body colour; the "no tolerance band" stripe takes it
// so that the stripe disappears into the body.
inline constexpr Rgb BodyColor{201, 173, 129};

enum class IdleMoment : std::uint8_t { StartUp, AfterReset };

// True for the twelve declared members; false for anything cast from a
// stray integer.
constexpr bool IsBandColor(BandColor c) {
    return static_cast<unsigned>(c) < static_cast<unsigned>(kBandColorCount);
}
constexpr bool IsPanelKind(PanelKind k) {
    return k == PanelKind::FourBand || k == PanelKind::FiveBand;
}

// Lookups. The optional ones answer "none" (never 0) where the color has no
// such meaning; the others throw std::invalid_argument for values outside
// their enums.
std::optional<int> DigitOf(BandColor c);
std::optional<double> MultiplierOf(BandColor c);
std::optional<Tolerance> ToleranceOf(PanelKind kind, ToleranceChoice choice);
Rgb ColorOf(PanelKind kind, BandColor c);
Rgb IdleStripeColor(PanelKind kind, IdleMoment moment);
std::string_view DisplayName(BandColor c);
// What a stripe of this colour shows, in words (for screen readers): the
// band color's display name, "No band" for the four-band body colour, and
// "Empty" for the idle colours.
std::string_view StripeColorName(PanelKind kind, Rgb color);

// Every band color, in row order, for building grids and tables.
inline constexpr std::array<BandColor, kBandColorCount> kAllBandColors{
    BandColor::Black,  BandColor::Brown, BandColor::Red,  BandColor::Orange,
    BandColor::Yellow, BandColor::Green, BandColor::Blue, BandColor::Violet,
    BandColor::Gray,   BandColor::White, BandColor::Gold, BandColor::Silver,
};

}  // namespace ringmark
