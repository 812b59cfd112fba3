/*
 * Checks the band color lookups against values typed into the test rather than read from the table
 * itself. It covers each color's name, digit, multiplier and stripe color on both panel kinds, the
 * tolerance choices each panel offers, the idle stripe colors, naming a stripe color back from its
 * Rgb, and refusal of values outside the enums. Each loop wraps its checks in a SCOPED_TRACE, so a
 * failure names the color or choice it came from.
 */
#include "model/band_color_table.h"

#include <gtest/gtest.h>

#include <tuple>

namespace ringmark {
namespace {

// One expected row of the color code. An empty digit or multiplier means the color cannot serve in
// that role: Gold and Silver have no digit, and Gray and White have no multiplier. fourBand and
// fiveBand hold the expected stripe colors as 24-bit hex; only Blue differs between them.
struct ColorCase {
    BandColor color;
    const char* name;
    std::optional<int> digit;
    std::optional<double> multiplier;
    std::uint32_t fourBand;
    std::uint32_t fiveBand;
};

// Typed from the resistor color code, not taken from the table under test.
constexpr ColorCase kColorCases[] = {
    {BandColor::Black, "Black", 0, 1, 0x000000, 0x000000},
    {BandColor::Brown, "Brown", 1, 10, 0x7F6337, 0x7F6337},
    {BandColor::Red, "Red", 2, 100, 0xD84848, 0xD84848},
    {BandColor::Orange, "Orange", 3, 1e3, 0xF89800, 0xF89800},
    {BandColor::Yellow, "Yellow", 4, 1e4, 0xF1E235, 0xF1E235},
    {BandColor::Green, "Green", 5, 1e5, 0x33AF6D, 0x33AF6D},
    {BandColor::Blue, "Blue", 6, 1e6, 0x4592D3, 0x0DB4F2},
    {BandColor::Violet, "Violet", 7, 1e7, 0x9841A5, 0x9841A5},
    {BandColor::Gray, "Gray", 8, std::nullopt, 0x808080, 0x808080},
    {BandColor::White, "White", 9, std::nullopt, 0xFFFFFF, 0xFFFFFF},
    {BandColor::Gold, "Gold", std::nullopt, 0.1, 0xE8C500, 0xE8C500},
    {BandColor::Silver, "Silver", std::nullopt, 0.01, 0xC0C0C0, 0xC0C0C0},
};

// The row counter ties each case to its enum value, so kColorCases must list the colors in enum
// order. The check against kBandColorCount after the loop catches a table that is shorter or
// longer than the enum.
TEST(BandColorTable, EveryColorHasItsMeaning) {
    int row = 0;
    for (const ColorCase& c : kColorCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.color), row++) << "rows follow the enum order";
        EXPECT_EQ(DisplayName(c.color), c.name);
        // "None" must stay distinguishable from 0.
        EXPECT_EQ(DigitOf(c.color), c.digit);
        // Optionals compare exactly, so a color without a multiplier must give nullopt, not 0 or
        // 1.
        EXPECT_EQ(MultiplierOf(c.color), c.multiplier);
        EXPECT_EQ(ColorOf(PanelKind::FourBand, c.color).Hex(), c.fourBand);
        EXPECT_EQ(ColorOf(PanelKind::FiveBand, c.color).Hex(), c.fiveBand);
    }
    EXPECT_EQ(row, kBandColorCount);
}

// One tolerance choice on one panel kind, with the stripe color and text the choice must yield.
struct ToleranceCase {
    PanelKind kind;
    ToleranceChoice choice;
    std::optional<std::uint32_t> stripe;  // none where the panel offers no such choice
    const char* text;
};

// Four-band offers Gold, Silver and NoneColor; five-band offers Brown, Red, Green, Blue, Violet
// and Gray. Each panel refuses the other's choices (Brown on four-band, NoneColor and Gold on
// five-band) and Black, which neither offers. Five-band Blue uses its own stripe color.
TEST(BandColorTable, ToleranceChoicesPerPanel) {
    using enum BandColor;
    const ToleranceCase cases[] = {
        {PanelKind::FourBand, Gold, 0xE8C500, "+/- 5"},
        {PanelKind::FourBand, Silver, 0xC0C0C0, "+/- 10"},
        {PanelKind::FourBand, NoneColor, 0xC9AD81, "+/- 20"},
        {PanelKind::FourBand, Brown, std::nullopt, ""},
        {PanelKind::FiveBand, Brown, 0x7F6337, "+/- 1"},
        {PanelKind::FiveBand, Red, 0xD84848, "+/- 2"},
        {PanelKind::FiveBand, Green, 0x33AF6D, "+/- 0.5"},
        {PanelKind::FiveBand, Blue, 0x0DB4F2, "+/- 0.25"},
        {PanelKind::FiveBand, Violet, 0x9841A5, "+/- 0.10"},
        {PanelKind::FiveBand, Gray, 0x808080, "+/- 0.05"},
        {PanelKind::FiveBand, NoneColor, std::nullopt, ""},
        {PanelKind::FiveBand, Gold, std::nullopt, ""},
        {PanelKind::FiveBand, Black, std::nullopt, ""},
    };
    for (const ToleranceCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << int(c.kind) << " choice " << (c.choice ? int(*c.choice) : -1));
        const std::optional<Tolerance> tolerance = ToleranceOf(c.kind, c.choice);
        // ASSERT stops this case before the dereferences below when the presence of a tolerance is
        // wrong.
        ASSERT_EQ(tolerance.has_value(), c.stripe.has_value());
        if (!tolerance) continue;
        EXPECT_EQ(tolerance->stripe.Hex(), *c.stripe);
        EXPECT_EQ(tolerance->text, c.text);
    }
}

// Four-band uses one idle color at start-up and after a reset; five-band uses two different ones.
TEST(BandColorTable, IdleStripeColors) {
    EXPECT_EQ(IdleStripeColor(PanelKind::FourBand, IdleMoment::StartUp).Hex(), 0xFFE0C0u);
    EXPECT_EQ(IdleStripeColor(PanelKind::FourBand, IdleMoment::AfterReset).Hex(), 0xFFE0C0u);
    EXPECT_EQ(IdleStripeColor(PanelKind::FiveBand, IdleMoment::StartUp).Hex(), 0x86ADD0u);
    EXPECT_EQ(IdleStripeColor(PanelKind::FiveBand, IdleMoment::AfterReset).Hex(), 0x91BDE1u);
}

// The lookup depends on the panel kind. Rgb{69,146,211} is four-band Blue (0x4592D3) but reads
// "Empty" on five-band, whose Blue is {13,180,242}. BodyColor reads "No band", and both idle
// colors read "Empty".
TEST(BandColorTable, StripeColorNames) {
    EXPECT_EQ(StripeColorName(PanelKind::FourBand, Rgb{69, 146, 211}), "Blue");
    EXPECT_EQ(StripeColorName(PanelKind::FiveBand, Rgb{13, 180, 242}), "Blue");
    EXPECT_EQ(StripeColorName(PanelKind::FiveBand, Rgb{69, 146, 211}), "Empty");
    EXPECT_EQ(StripeColorName(PanelKind::FourBand, BodyColor), "No band");
    EXPECT_EQ(StripeColorName(PanelKind::FourBand, Rgb{255, 224, 192}), "Empty");
    EXPECT_EQ(StripeColorName(PanelKind::FiveBand, Rgb{145, 189, 225}), "Empty");
}

// Because of the row-order test, 12 is one past Silver's row. Lookups that return an optional
// answer a stray value with nullopt; those that must return a value throw std::invalid_argument.
TEST(BandColorTable, ValuesOutsideTheEnumsAreRefused) {
    const auto stray = static_cast<BandColor>(12);
    const auto strayKind = static_cast<PanelKind>(7);
    EXPECT_FALSE(IsBandColor(stray));
    EXPECT_EQ(DigitOf(stray), std::nullopt);
    EXPECT_EQ(MultiplierOf(stray), std::nullopt);
    EXPECT_EQ(ToleranceOf(PanelKind::FiveBand, stray), std::nullopt);
    EXPECT_EQ(ToleranceOf(strayKind, BandColor::Gold), std::nullopt);
    EXPECT_THROW(ColorOf(PanelKind::FourBand, stray), std::invalid_argument);
    EXPECT_THROW(ColorOf(strayKind, BandColor::Red), std::invalid_argument);
    EXPECT_THROW(DisplayName(stray), std::invalid_argument);
    EXPECT_THROW(IdleStripeColor(strayKind, IdleMoment::StartUp), std::invalid_argument);
}

}  // namespace
}  // namespace ringmark
