/*
 * Tests BandPanel, which turns picked band colors into stripe colors and into ohm, kilo-ohm,
 * mega-ohm and tolerance texts, and reports each change to a PanelObserver. Worked examples and
 * hand-written cases pin the texts, the order of reports, reset, the locale's separator, and the
 * rule that a refused call throws std::invalid_argument without touching state or observer. An
 * exhaustive check compares every digit and multiplier combination with exact decimal reference
 * texts. A seeded random soak runs panel, an integer ReferencePanel and a MirrorObserver side by
 * side and compares all three after each step.
 */
#include "model/band_panel.h"

#include "tests/decimal_reference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ringmark {
namespace {

using enum BandColor;

// Records every report in order, as "stripe 2 #D84848" / "Ohm 4700".
class RecordingObserver : public PanelObserver {
  public:
    // Eight bytes hold '#', six hex digits and the terminator; %06X zero-pads, so Black prints as
    // #000000.
    void StripeChanged(int stripe, Rgb color) override {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(color.Hex()));
        calls.push_back("stripe " + std::to_string(stripe) + " " + hex);
    }
    void ReadoutChanged(Readout readout, std::string_view text) override {
        // Indexed by the Readout value, so this list must follow Readout's numbering.
        static const char* const names[] = {"Ohm", "KiloOhm", "MegaOhm", "Tolerance"};
        calls.push_back(std::string(names[static_cast<int>(readout)]) + " " + std::string(text));
    }
    std::vector<std::string> calls;
};

// Picks the digits in band order and then the multiplier.
void PickAll(BandPanel& panel, const std::vector<BandColor>& digits, BandColor multiplier) {
    // Bands are 1-based, so digits[0] goes to band 1.
    for (std::size_t i = 0; i < digits.size(); ++i)
        panel.PickDigit(static_cast<int>(i) + 1, digits[i]);
    panel.PickMultiplier(multiplier);
}

void ExpectTexts(const BandPanel& panel, const std::string& ohm, const std::string& kohm,
                 const std::string& mohm) {
    EXPECT_EQ(panel.Text(Readout::Ohm), ohm);
    EXPECT_EQ(panel.Text(Readout::KiloOhm), kohm);
    EXPECT_EQ(panel.Text(Readout::MegaOhm), mohm);
}

// A panel kind with its digit colors in band order, the multiplier color, and the texts expected
// in the three units.
struct WorkedExample {
    const char* name;
    PanelKind kind;
    std::vector<BandColor> digits;
    BandColor multiplier;
    const char* ohm;
    const char* kohm;
    const char* mohm;
};

// Test names print the example's name, not its bytes.
void PrintTo(const WorkedExample& e, std::ostream* out) { *out << e.name; }

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

// No tolerance is picked, so its text keeps the starting "0".
TEST_P(WorkedExamples, ShowValueInAllThreeUnits) {
    const WorkedExample& e = GetParam();
    BandPanel panel(e.kind);
    PickAll(panel, e.digits, e.multiplier);
    ExpectTexts(panel, e.ohm, e.kohm, e.mohm);
    EXPECT_EQ(panel.Text(Readout::Tolerance), "0");
}

// YellowVioletRed gives 47 x 100 = 4700 ohm, 4.7 kilo-ohm and 0.0047 mega-ohm. LeadingBlack gives
// 02 x 10 = 20, and its mega-ohm text switches to exponent form, "2E-05". The Gold and Silver
// multipliers scale by 0.1 and 0.01. The largest cases reach 99 x 10^7 and 999 x 10^7. Black as
// multiplier means x1, so all-black reads 0.
INSTANTIATE_TEST_SUITE_P(
    BandPanel, WorkedExamples,
    ::testing::Values(
        WorkedExample{
            "YellowVioletRed", PanelKind::FourBand, {Yellow, Violet}, Red, "4700", "4.7", "0.0047"},
        WorkedExample{
            "LeadingBlack", PanelKind::FourBand, {Black, Red}, Brown, "20", "0.02", "2E-05"},
        WorkedExample{
            "GoldMultiplier", PanelKind::FourBand, {Brown, Red}, Gold, "1.2", "0.0012", "1.2E-06"},
        WorkedExample{"SilverMultiplier",
                      PanelKind::FourBand,
                      {Black, Brown},
                      Silver,
                      "0.01",
                      "1E-05",
                      "1E-08"},
        WorkedExample{"LargestFourBand",
                      PanelKind::FourBand,
                      {White, White},
                      Violet,
                      "990000000",
                      "990000",
                      "990"},
        WorkedExample{"OneKiloFiveBand",
                      PanelKind::FiveBand,
                      {Brown, Black, Black},
                      Brown,
                      "1000",
                      "1",
                      "0.001"},
        WorkedExample{"LargestFiveBand",
                      PanelKind::FiveBand,
                      {White, White, White},
                      Violet,
                      "9990000000",
                      "9990000",
                      "9990"},
        WorkedExample{
            "AllBlack", PanelKind::FiveBand, {Black, Black, Black}, Black, "0", "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Digits alone keep every text at "0", because a fresh panel multiplies by 0 until a multiplier is
// picked.
TEST(BandPanel, StartsAtZeroAndDigitsAloneKeepIt) {
    for (PanelKind kind : {PanelKind::FourBand, PanelKind::FiveBand}) {
        BandPanel panel(kind);
        ExpectTexts(panel, "0", "0", "0");
        EXPECT_EQ(panel.Text(Readout::Tolerance), "0");
        EXPECT_EQ(panel.Multiplier(), 0) << "the multiplier starts at 0, not 1";
        const Rgb idle = IdleStripeColor(kind, IdleMoment::StartUp);
        for (int s = 0; s < panel.StripeCount(); ++s) EXPECT_EQ(panel.StripeColor(s), idle);
        for (int band = 1; band <= panel.DigitCount(); ++band) panel.PickDigit(band, Yellow);
        ExpectTexts(panel, "0", "0", "0");
    }
}

// The value is recomputed on every pick, so picking the multiplier before or after the digits ends
// at the same texts and OhmValue.
TEST(BandPanel, OrderOfPicksDoesNotMatter) {
    BandPanel multiplierFirst(PanelKind::FourBand);
    multiplierFirst.PickMultiplier(Red);
    multiplierFirst.PickDigit(1, Yellow);
    ExpectTexts(multiplierFirst, "4000", "4", "0.004");  // "40" x 100, recomputed at once
    multiplierFirst.PickDigit(2, Violet);

    BandPanel multiplierLast(PanelKind::FourBand);
    PickAll(multiplierLast, {Yellow, Violet}, Red);
    for (Readout r : {Readout::Ohm, Readout::KiloOhm, Readout::MegaOhm}) {
        EXPECT_EQ(multiplierFirst.Text(r), multiplierLast.Text(r));
    }
    EXPECT_EQ(multiplierFirst.OhmValue(), 4700);
}

// The observer is attached after the multiplier pick, so only the digit pick is recorded. It
// reports the stripe first (band 1 is stripe 0), then the three value texts in unit order, and no
// tolerance.
TEST(BandPanel, ReportsADigitPickInOrder) {
    BandPanel panel(PanelKind::FourBand);
    panel.PickMultiplier(Red);
    RecordingObserver observer;
    panel.SetObserver(&observer);
    panel.PickDigit(1, Yellow);
    const std::vector<std::string> expected{"stripe 0 #F1E235", "Ohm 4000", "KiloOhm 4",
                                            "MegaOhm 0.004"};
    EXPECT_EQ(observer.calls, expected);

    // The same pick again is reported again, unchanged.
    observer.calls.clear();
    // Unchanged values are not filtered out: the same pick yields the same four reports.
    panel.PickDigit(1, Yellow);
    EXPECT_EQ(observer.calls, expected);
}

// On five-band the tolerance is stripe 4, after three digit stripes and the multiplier. Picking a
// tolerance reports only that stripe and its text; the value texts stay as they were.
TEST(BandPanel, ReportsAToleranceAndAResetInOrder) {
    BandPanel panel(PanelKind::FiveBand);
    PickAll(panel, {Brown, Black, Black}, Brown);
    RecordingObserver observer;
    panel.SetObserver(&observer);

    panel.PickTolerance(Blue);
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"stripe 4 #0DB4F2", "Tolerance +/- 0.25"}));
    ExpectTexts(panel, "1000", "1", "0.001");

    observer.calls.clear();
    // Reset reports all three value texts, then the kilo- and mega-ohm texts a second time, then
    // the tolerance text, then every stripe in order in the after-reset idle color.
    panel.Reset();
    EXPECT_EQ(observer.calls,
              (std::vector<std::string>{
                  "Ohm 0", "KiloOhm 0", "MegaOhm 0",  // replacing the ohm text
                  "KiloOhm 0", "MegaOhm 0", "Tolerance 0", "stripe 0 #91BDE1", "stripe 1 #91BDE1",
                  "stripe 2 #91BDE1", "stripe 3 #91BDE1", "stripe 4 #91BDE1"}));
    // The texts return to "0" but OhmValue keeps the last computed value, so the two can disagree
    // after a reset.
    EXPECT_EQ(panel.OhmValue(), 1000) << "the last computed value survives a reset";
    EXPECT_EQ(panel.Multiplier(), 0);
    for (int band = 1; band <= 3; ++band) EXPECT_EQ(panel.Digit(band), 0);
    // Reset also puts the multiplier back to 0, so a digit picked alone leaves every text at "0".
    panel.PickDigit(1, White);
    ExpectTexts(panel, "0", "0", "0");
}

// On four-band NoneColor paints the tolerance stripe (stripe 3) in BodyColor and reads "+/- 20".
// Reset then restores the four-band idle color, which is the same as at start-up.
TEST(BandPanel, FourBandResetAndNoneColor) {
    BandPanel panel(PanelKind::FourBand);
    PickAll(panel, {Yellow, Violet}, Red);
    panel.PickTolerance(NoneColor);
    EXPECT_EQ(panel.StripeColor(3), BodyColor);
    EXPECT_EQ(panel.Text(Readout::Tolerance), "+/- 20");
    ExpectTexts(panel, "4700", "4.7", "0.0047");
    panel.Reset();
    for (int s = 0; s < 4; ++s) EXPECT_EQ(panel.StripeColor(s).Hex(), 0xFFE0C0u);
    EXPECT_EQ(panel.Text(Readout::Tolerance), "0");
}

// Brown Red with Gold gives 12 x 0.1 = 1.2. The separator follows the locale, and the exponent
// form keeps its E.
TEST(BandPanel, CommaLocaleWritesCommas) {
    TextLocale comma;
    comma.decimalSeparator.assign(1, ',');
    BandPanel panel(PanelKind::FourBand, comma);
    PickAll(panel, {Brown, Red}, Gold);
    ExpectTexts(panel, "1,2", "0,0012", "1,2E-06");
}

// A named call on a panel of the given kind that must throw std::invalid_argument.
struct Refusal {
    const char* name;
    PanelKind kind;
    void (*call)(BandPanel&);
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

class Refusals : public ::testing::TestWithParam<Refusal> {};

// The panel is first given digits, a Red multiplier and a valid tolerance, so a refused call that
// reset or overwrote anything would show up against the snapshot taken here.
TEST_P(Refusals, LeaveThePanelUntouched) {
    const Refusal& r = GetParam();
    BandPanel panel(r.kind);
    PickAll(panel,
            r.kind == PanelKind::FourBand ? std::vector{Yellow, Violet}
                                          : std::vector{Brown, Black, Black},
            Red);
    panel.PickTolerance(r.kind == PanelKind::FourBand ? Gold : Brown);
    RecordingObserver observer;
    panel.SetObserver(&observer);

    std::vector<Rgb> stripesBefore;
    for (int s = 0; s < panel.StripeCount(); ++s) stripesBefore.push_back(panel.StripeColor(s));
    std::vector<std::string> textsBefore;
    for (int t = 0; t < kReadoutCount; ++t) textsBefore.push_back(panel.Text(Readout(t)));
    const double valueBefore = panel.OhmValue();
    const double multiplierBefore = panel.Multiplier();

    EXPECT_THROW(r.call(panel), std::invalid_argument);

    EXPECT_TRUE(observer.calls.empty());
    for (int s = 0; s < panel.StripeCount(); ++s) EXPECT_EQ(panel.StripeColor(s), stripesBefore[s]);
    for (int t = 0; t < kReadoutCount; ++t) EXPECT_EQ(panel.Text(Readout(t)), textsBefore[t]);
    EXPECT_EQ(panel.OhmValue(), valueBefore);
    EXPECT_EQ(panel.Multiplier(), multiplierBefore);
}

// Refused: band numbers outside 1..2 on four-band or 1..3 on five-band; Gold and Silver as digits;
// Gray and White as multipliers; tolerances the panel kind does not offer; and color values cast
// from numbers outside BandColor.
INSTANTIATE_TEST_SUITE_P(
    BandPanel, Refusals,
    ::testing::Values(
        Refusal{"ThirdDigitOnFourBand", PanelKind::FourBand,
                [](BandPanel& p) { p.PickDigit(3, Red); }},
        Refusal{"DigitBandZero", PanelKind::FiveBand, [](BandPanel& p) { p.PickDigit(0, Red); }},
        Refusal{"FourthDigitOnFiveBand", PanelKind::FiveBand,
                [](BandPanel& p) { p.PickDigit(4, Red); }},
        Refusal{"GoldAsDigit", PanelKind::FourBand, [](BandPanel& p) { p.PickDigit(1, Gold); }},
        Refusal{"SilverAsDigit", PanelKind::FiveBand, [](BandPanel& p) { p.PickDigit(2, Silver); }},
        Refusal{"GrayAsMultiplier", PanelKind::FourBand,
                [](BandPanel& p) { p.PickMultiplier(Gray); }},
        Refusal{"WhiteAsMultiplier", PanelKind::FiveBand,
                [](BandPanel& p) { p.PickMultiplier(White); }},
        Refusal{"NoneColorOnFiveBand", PanelKind::FiveBand,
                [](BandPanel& p) { p.PickTolerance(NoneColor); }},
        Refusal{"BrownToleranceOnFourBand", PanelKind::FourBand,
                [](BandPanel& p) { p.PickTolerance(Brown); }},
        Refusal{"GoldToleranceOnFiveBand", PanelKind::FiveBand,
                [](BandPanel& p) { p.PickTolerance(Gold); }},
        Refusal{"StrayDigitColor", PanelKind::FourBand,
                [](BandPanel& p) { p.PickDigit(1, BandColor(12)); }},
        Refusal{"StrayMultiplierColor", PanelKind::FiveBand,
                [](BandPanel& p) { p.PickMultiplier(BandColor(200)); }},
        Refusal{"StrayToleranceColor", PanelKind::FiveBand,
                [](BandPanel& p) { p.PickTolerance(BandColor(13)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The constructor itself throws, so no panel is ever built for this kind value.
TEST(BandPanel, StrayPanelKindIsRefused) {
    EXPECT_THROW(BandPanel(static_cast<PanelKind>(2)), std::invalid_argument);
}

// ---------------------------------------------------------------------------
// Every digit and multiplier combination against exact decimal arithmetic;
// the panel goes through doubles, text and back.

using testing::Normalized;
using testing::ReferenceText;
using testing::ReferenceValue;
using testing::ValueTexts;

// Multiplier colors with the power of ten each stands for, typed from the
// color code; nullopt means "no multiplier picked yet" (the panel holds 0).
struct MultiplierPick {
    std::optional<BandColor> color;
    int power;
};
// Gray and White are left out because they have no multiplier. With the empty pick this makes
// eleven entries, the 11 in the combination count.
const MultiplierPick kMultiplierPicks[] = {
    {std::nullopt, 0}, {Black, 0}, {Brown, 1},  {Red, 2},   {Orange, 3},  {Yellow, 4},
    {Green, 5},        {Blue, 6},  {Violet, 7}, {Gold, -1}, {Silver, -2},
};

// numeralEnd is 10^digitCount, so 100 numerals on four-band and 1000 on five-band. The numeral's
// decimal digits are picked from the last band to the first, using rest % 10 as the color row. For
// example 470 on five-band picks Black for band 3, Violet for band 2 and Yellow for band 1. A
// fresh panel per case keeps earlier picks out.
void CheckEveryCombination(PanelKind kind, int digitCount) {
    int combinations = 0;
    int numeralEnd = 1;
    for (int i = 0; i < digitCount; ++i) numeralEnd *= 10;
    for (int numeral = 0; numeral < numeralEnd; ++numeral) {
        for (const MultiplierPick& m : kMultiplierPicks) {
            BandPanel panel(kind);
            int rest = numeral;
            for (int band = digitCount; band >= 1; --band, rest /= 10) {
                panel.PickDigit(band, kAllBandColors[static_cast<std::size_t>(rest % 10)]);
            }
            if (m.color) panel.PickMultiplier(*m.color);

            // Without a multiplier the panel multiplies by 0, so the reference is asked for 0
            // instead of the numeral.
            const testing::ValueTexts expected = ReferenceValue(m.color ? numeral : 0, m.power);
            ASSERT_EQ(panel.Text(Readout::Ohm), expected.ohm) << numeral << " power " << m.power;
            ASSERT_EQ(panel.Text(Readout::KiloOhm), expected.kiloOhm)
                << numeral << " power " << m.power;
            ASSERT_EQ(panel.Text(Readout::MegaOhm), expected.megaOhm)
                << numeral << " power " << m.power;
            ++combinations;
        }
    }
    // Expects 100 x 11 = 1100 combinations on four-band and 1000 x 11 = 11000 on five-band, so a
    // loop that skipped cases would fail.
    EXPECT_EQ(combinations, numeralEnd * 11);
}

// Pins the reference's own texts, its exponent form included, against hand-written ones before the
// combination and soak tests rely on it.
TEST(BandPanelExhaustive, ReferenceTextSelfCheck) {
    EXPECT_EQ(ReferenceText(Normalized(47, 2)), "4700");
    EXPECT_EQ(ReferenceText(Normalized(12, -4)), "0.0012");
    EXPECT_EQ(ReferenceText(Normalized(12, -7)), "1.2E-06");
    EXPECT_EQ(ReferenceText(Normalized(1, -4)), "0.0001");
    EXPECT_EQ(ReferenceText(Normalized(999, 7)), "9990000000");
}

TEST(BandPanelExhaustive, FourBandEveryCombination) {
    CheckEveryCombination(PanelKind::FourBand, 2);
}
TEST(BandPanelExhaustive, FiveBandEveryCombination) {
    CheckEveryCombination(PanelKind::FiveBand, 3);
}

// ---------------------------------------------------------------------------
// Soak: a million random operations on both panels, refused ones included,
// each followed by a comparison with a reference model that keeps digits
// and the multiplier's power of ten as integers and writes its texts with
// exact decimal arithmetic.

// Band colors per row, typed from the color code; Blue differs per panel.
constexpr std::uint32_t kRowColors[12] = {0x000000, 0x7F6337, 0xD84848, 0xF89800,
                                          0xF1E235, 0x33AF6D, 0x4592D3, 0x9841A5,
                                          0x808080, 0xFFFFFF, 0xE8C500, 0xC0C0C0};

// An independent model of the panel that uses integers only: digit rows, the multiplier's power of
// ten, the tolerance text and stripe hex values. It has digitCount + 2 stripes and starts in the
// start-up idle color of its kind.
class ReferencePanel {
  public:
    explicit ReferencePanel(PanelKind kind)
        : kind_(kind), digitCount_(kind == PanelKind::FourBand ? 2 : 3) {
        stripes_.assign(static_cast<std::size_t>(digitCount_ + 2),
                        kind == PanelKind::FourBand ? 0xFFE0C0u : 0x86ADD0u);
    }

    // Each returns false where the real panel must refuse the call.
    bool PickDigit(int band, int row) {
        // Refuses band 0, bands past the kind's digit count, and rows outside 0..9, which includes
        // Gold, Silver and the stray rows -1, 12 and 13.
        if (band < 1 || band > digitCount_ || row < 0 || row > 9) return false;
        stripes_[static_cast<std::size_t>(band - 1)] = Color(row);
        digits_[static_cast<std::size_t>(band - 1)] = row;
        return true;
    }
    bool PickMultiplier(int row) {
        // Rows 8 and 9 (Gray, White) are refused. Row 10 (Gold) maps to power -1 and row 11
        // (Silver) to -2; every other row is its own power.
        if (row < 0 || row > 11 || row == 8 || row == 9) return false;
        stripes_[static_cast<std::size_t>(digitCount_)] = Color(row);
        power_ = row == 10 ? -1 : row == 11 ? -2 : row;
        return true;
    }
    bool PickTolerance(std::optional<int> row) {  // nullopt: NoneColor
        constexpr int kNoneRow = 100;             // no row number a test passes
        struct Choice {
            PanelKind kind;
            int row;  // kNoneRow: NoneColor
            const char* text;
        };
        static constexpr Choice kChoices[] = {
            {PanelKind::FourBand, 10, "+/- 5"},        {PanelKind::FourBand, 11, "+/- 10"},
            {PanelKind::FourBand, kNoneRow, "+/- 20"}, {PanelKind::FiveBand, 1, "+/- 1"},
            {PanelKind::FiveBand, 2, "+/- 2"},         {PanelKind::FiveBand, 5, "+/- 0.5"},
            {PanelKind::FiveBand, 6, "+/- 0.25"},      {PanelKind::FiveBand, 7, "+/- 0.10"},
            {PanelKind::FiveBand, 8, "+/- 0.05"},
        };
        // NoneColor matches only the kNoneRow entry, through value_or, and paints the stripe in
        // the body color 0xC9AD81. Any choice not listed for this kind is refused.
        for (const Choice& c : kChoices) {
            if (c.kind == kind_ && c.row == row.value_or(kNoneRow)) {
                stripes_.back() = row ? Color(*row) : 0xC9AD81u;
                tolerance_ = c.text;
                return true;
            }
        }
        return false;
    }
    // Clearing power_ makes Value() read "0" again. The stripes take the after-reset idle color,
    // which on five-band differs from the start-up one.
    void Reset() {
        digits_ = {0, 0, 0};
        power_.reset();
        tolerance_ = "0";
        stripes_.assign(stripes_.size(), kind_ == PanelKind::FourBand ? 0xFFE0C0u : 0x91BDE1u);
    }

    // Digits are read in band order, so Yellow Violet with power 2 asks ReferenceValue(47, 2).
    ValueTexts Value() const {
        if (!power_) return {"0", "0", "0"};  // the multiplier is still 0
        int numeral = 0;
        for (int band = 0; band < digitCount_; ++band)
            numeral = numeral * 10 + digits_[static_cast<std::size_t>(band)];
        return ReferenceValue(numeral, *power_);
    }
    const std::vector<std::uint32_t>& Stripes() const { return stripes_; }
    const std::string& ToleranceText() const { return tolerance_; }

  private:
    std::uint32_t Color(int row) const {
        // Blue (row 6) is the only row whose five-band color differs from kRowColors.
        return kind_ == PanelKind::FiveBand && row == 6 ? 0x0DB4F2u : kRowColors[row];
    }

    PanelKind kind_;
    int digitCount_;
    std::array<int, 3> digits_{};
    std::optional<int> power_;  // none until a multiplier is picked
    std::string tolerance_ = "0";
    std::vector<std::uint32_t> stripes_;
};

// Keeps the last reported value of every stripe and text, as a window would.
class MirrorObserver : public PanelObserver {
  public:
    // The stripe array holds five entries, the five-band stripe count. The texts start at "0", the
    // panel's starting texts, because no report arrives before a pick.
    void StripeChanged(int stripe, Rgb color) override {
        stripes[static_cast<std::size_t>(stripe)] = color.Hex();
        ++reports;
    }
    void ReadoutChanged(Readout readout, std::string_view text) override {
        texts[static_cast<std::size_t>(readout)] = std::string(text);
        ++reports;
    }
    std::array<std::uint32_t, 5> stripes{};
    std::array<std::string, kReadoutCount> texts{"0", "0", "0", "0"};
    long reports = 0;
};

// The mirror is seeded with the start-up stripes before it is attached, because construction
// itself is not reported. The panel is given the mirror's address, so a SoakPanel should stay
// where it was built; the array in the soak test initializes its elements directly from prvalues.
struct SoakPanel {
    explicit SoakPanel(PanelKind kind) : panel(kind), reference(kind) {
        for (int s = 0; s < panel.StripeCount(); ++s)
            mirror.stripes[s] = panel.StripeColor(s).Hex();
        panel.SetObserver(&mirror);
    }
    BandPanel panel;
    ReferencePanel reference;
    MirrorObserver mirror;
};

// Describes where the panel, its reference and its mirror part, or "".
std::string Disagreement(const SoakPanel& p) {
    // First compares each panel text with the reference, then the mirror with the panel, and does
    // the same for the stripes. It returns the first difference found.
    const ValueTexts value = p.reference.Value();
    const std::string expected[] = {value.ohm, value.kiloOhm, value.megaOhm,
                                    p.reference.ToleranceText()};
    for (int t = 0; t < kReadoutCount; ++t) {
        const std::string& shown = p.panel.Text(Readout(t));
        if (shown != expected[t])
            return "readout " + std::to_string(t) + ": " + shown + " != " + expected[t];
        if (p.mirror.texts[static_cast<std::size_t>(t)] != shown)
            return "mirror readout " + std::to_string(t);
    }
    for (int s = 0; s < p.panel.StripeCount(); ++s) {
        const std::uint32_t shown = p.panel.StripeColor(s).Hex();
        if (shown != p.reference.Stripes()[static_cast<std::size_t>(s)])
            return "stripe " + std::to_string(s);
        if (p.mirror.stripes[static_cast<std::size_t>(s)] != shown)
            return "mirror stripe " + std::to_string(s);
    }
    return {};
}

// A fixed seed makes every run identical, and each failure prints the seed and operation index so
// the run can be reproduced.
TEST(BandPanelSoak, MillionRandomOperationsAgreeWithTheReference) {
    constexpr int kOperations = 1'000'000;
    const unsigned seed = 20261212;
    std::mt19937 random(seed);
    // Both bounds are inclusive; a new distribution is built on each call.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    SoakPanel panels[] = {SoakPanel(PanelKind::FourBand), SoakPanel(PanelKind::FiveBand)};
    int refused = 0;

    for (int op = 0; op < kOperations; ++op) {
        SoakPanel& p = panels[pick(0, 1)];
        const long reportsBefore = p.mirror.reports;
        // Rows -1 and 12..13 lie outside BandColor; casting -1 gives 255.
        const int row = pick(-1, 13);
        const auto color = static_cast<BandColor>(static_cast<std::uint8_t>(row));
        bool accepted = true;
        bool threw = false;
        try {
            // 1 in 20 a reset, then digits, multipliers and tolerances.
            const int operation = pick(0, 19);
            if (operation == 0) {
                p.panel.Reset();
                p.reference.Reset();
            } else if (operation <= 8) {
                // Band 0 and bands past each kind's digit count are drawn on purpose, so refusals
                // happen.
                const int band = pick(0, 4);
                // The reference runs first, so its verdict is stored even when the panel call
                // after it throws.
                accepted = p.reference.PickDigit(band, row);
                p.panel.PickDigit(band, color);
            } else if (operation <= 14) {
                accepted = p.reference.PickMultiplier(row);
                p.panel.PickMultiplier(color);
            } else if (pick(0, 7) == 0) {
                accepted = p.reference.PickTolerance(std::nullopt);
                p.panel.PickTolerance(NoneColor);
            } else {
                accepted = p.reference.PickTolerance(row);
                p.panel.PickTolerance(color);
            }
        } catch (const std::invalid_argument&) {
            threw = true;
        }
        // The panel must throw exactly when the reference refuses.
        ASSERT_EQ(threw, !accepted) << "operation " << op << " (seed " << seed << ")";
        if (threw) {
            ++refused;
            // A refused call must not reach the observer at all.
            ASSERT_EQ(p.mirror.reports, reportsBefore)
                << "a refused call was reported, operation " << op;
        }
        const std::string disagreement = Disagreement(p);
        ASSERT_EQ(disagreement, "") << "operation " << op << " (seed " << seed << ")";
    }
    // The mix reaches both outcomes plenty of times.
    EXPECT_GT(refused, kOperations / 10);
    // Keeps the mix from drifting so far that one outcome is hardly tested.
    EXPECT_LT(refused, kOperations * 9 / 10);
}

}  // namespace
}  // namespace ringmark
