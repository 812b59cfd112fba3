/*
 * Holds the constant band-color table and the tolerance list and answers each lookup from them.
 * Rows are found by the enum's integer value, which a compile-time check ties to row position.
 * DigitOf, MultiplierOf and ToleranceOf return nullopt for input they do not know; ColorOf,
 * DisplayName and IdleStripeColor validate through Row or CheckKind and throw
 * std::invalid_argument. StripeColorName inverts ColorOf by searching the colors.
 */
#include "model/band_color_table.h"

#include <stdexcept>
#include <string>

namespace ringmark {
namespace {

// digit is empty for Gold and Silver, multiplier for Gray and White; the optional lookups pass
// these through unchanged.
struct ColorRow {
    BandColor color;
    std::string_view name;
    std::optional<int> digit;
    std::optional<double> multiplier;
    Rgb fourBand;  // swatch and stripe colour on each panel; only Blue differs
    Rgb fiveBand;
};

// One row per band color, in swatch-row order.
constexpr std::array<ColorRow, kBandColorCount> kColors{{
    {BandColor::Black, "Black", 0, 1.0, {0, 0, 0}, {0, 0, 0}},
    {BandColor::Brown, "Brown", 1, 10.0, {127, 99, 55}, {127, 99, 55}},
    {BandColor::Red, "Red", 2, 100.0, {216, 72, 72}, {216, 72, 72}},
    {BandColor::Orange, "Orange", 3, 1000.0, {248, 152, 0}, {248, 152, 0}},
    {BandColor::Yellow, "Yellow", 4, 10000.0, {241, 226, 53}, {241, 226, 53}},
    {BandColor::Green, "Green", 5, 100000.0, {51, 175, 109}, {51, 175, 109}},
    {BandColor::Blue, "Blue", 6, 1000000.0, {69, 146, 211}, {13, 180, 242}},
    {BandColor::Violet, "Violet", 7, 10000000.0, {152, 65, 165}, {152, 65, 165}},
    {BandColor::Gray, "Gray", 8, std::nullopt, {128, 128, 128}, {128, 128, 128}},
    {BandColor::White, "White", 9, std::nullopt, {255, 255, 255}, {255, 255, 255}},
    {BandColor::Gold, "Gold", std::nullopt, 0.1, {232, 197, 0}, {232, 197, 0}},
    {BandColor::Silver, "Silver", std::nullopt, 0.01, {192, 192, 192}, {192, 192, 192}},
}};

// A row is found by its kind and choice together; text is what the tolerance readout shows.
struct ToleranceRow {
    PanelKind kind;
    ToleranceChoice choice;
    std::string_view text;
};

// The tolerance choices each panel offers. The stripe takes the choice's
// band color, or BodyColor for NoneColor.
constexpr std::array<ToleranceRow, 9> kTolerances{{
    {PanelKind::FourBand, BandColor::Gold, "+/- 5"},
    {PanelKind::FourBand, BandColor::Silver, "+/- 10"},
    {PanelKind::FourBand, NoneColor, "+/- 20"},
    {PanelKind::FiveBand, BandColor::Brown, "+/- 1"},
    {PanelKind::FiveBand, BandColor::Red, "+/- 2"},
    {PanelKind::FiveBand, BandColor::Green, "+/- 0.5"},
    {PanelKind::FiveBand, BandColor::Blue, "+/- 0.25"},
    {PanelKind::FiveBand, BandColor::Violet, "+/- 0.10"},
    {PanelKind::FiveBand, BandColor::Gray, "+/- 0.05"},
}};

// Consistency checks on the table itself, caught at compile time.
constexpr bool RowsInOrder() {
    // Each row must sit at the index of its own color, so kColors[int(c)] is c's row; reordering
    // either the enum or the table fails compilation.
    for (int i = 0; i < kBandColorCount; ++i) {
        if (static_cast<int>(kColors[i].color) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "kColors must be in BandColor order");

// The check comes before indexing, so a stray integer cast to BandColor cannot read past the
// twelve rows.
const ColorRow& Row(BandColor c) {
    if (!IsBandColor(c)) {
        throw std::invalid_argument("not a band color: " + std::to_string(static_cast<int>(c)));
    }
    return kColors[static_cast<int>(c)];
}

void CheckKind(PanelKind kind) {
    if (!IsPanelKind(kind)) {
        throw std::invalid_argument("not a panel kind: " + std::to_string(static_cast<int>(kind)));
    }
}

}  // namespace

// Checks instead of throwing: Red gives 2, Gold gives nullopt.
std::optional<int> DigitOf(BandColor c) {
    return IsBandColor(c) ? kColors[static_cast<int>(c)].digit : std::nullopt;
}

std::optional<double> MultiplierOf(BandColor c) {
    return IsBandColor(c) ? kColors[static_cast<int>(c)].multiplier : std::nullopt;
}

// Both kind and choice must match, so NoneColor on a five-band panel, or Gold on one, finds no row
// and returns nullopt.
std::optional<Tolerance> ToleranceOf(PanelKind kind, ToleranceChoice choice) {
    for (const ToleranceRow& row : kTolerances) {
        if (row.kind == kind && row.choice == choice) {
            // The stripe comes from ColorOf, so a five-band Blue tolerance gets the five-band
            // blue; a NoneColor row gets BodyColor.
            return Tolerance{choice ? ColorOf(kind, *choice) : BodyColor, row.text};
        }
    }
    return std::nullopt;
}

Rgb ColorOf(PanelKind kind, BandColor c) {
    CheckKind(kind);
    const ColorRow& row = Row(c);
    return kind == PanelKind::FourBand ? row.fourBand : row.fiveBand;
}

Rgb IdleStripeColor(PanelKind kind, IdleMoment moment) {
    CheckKind(kind);
    // The four-band idle colour is the same at start-up and after a reset.
    if (kind == PanelKind::FourBand) return Rgb{255, 224, 192};
    // The five-band stripes come back from a reset a lighter blue than they
    // start in.
    return moment == IdleMoment::StartUp ? Rgb{134, 173, 208} : Rgb{145, 189, 225};
}

std::string_view DisplayName(BandColor c) { return Row(c).name; }

std::string_view StripeColorName(PanelKind kind, Rgb color) {
    // Searches in row order and the first match wins; ColorOf throws on the first pass if kind is
    // invalid.
    for (BandColor c : kAllBandColors) {
        if (ColorOf(kind, c) == color) return DisplayName(c);
    }
    // The idle colours match no table row and fall to "Empty"; BodyColor reads "No band" only on
    // the four-band panel.
    if (kind == PanelKind::FourBand && color == BodyColor) return "No band";
    return "Empty";
}

}  // namespace ringmark
