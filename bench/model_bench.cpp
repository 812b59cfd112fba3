/*
 * Google Benchmark timings of the model: digit and multiplier picks on a panel, a full reset,
 * number-to-text and text-to-number conversion, and the clock line in the user's locale. Most
 * loops cycle through a small fixed set of inputs, and each passes its result through
 * DoNotOptimize so the work is not dropped.
 */
#include <benchmark/benchmark.h>

#include "model/band_panel.h"
#include "model/text_conversions.h"

namespace ringmark {
namespace {

using enum BandColor;

// A digit pick: stripe, digit, joined text, product and three readout texts.
void BM_FourBandPick(benchmark::State& state) {
    BandPanel panel(PanelKind::FourBand);
    // Red sets a multiplier of 100; without it multiplier_ stays 0 and every product is 0.
    panel.PickMultiplier(Red);
    int row = 0;
    for (auto _ : state) {
        // row runs 0..9, Black..White, the digit colors; index 10 would be Gold, which PickDigit
        // rejects with std::invalid_argument.
        panel.PickDigit(1, kAllBandColors[static_cast<std::size_t>(row)]);
        row = (row + 1) % 10;
        benchmark::DoNotOptimize(panel.Text(Readout::MegaOhm).data());
    }
}
BENCHMARK(BM_FourBandPick);

void BM_FiveBandPick(benchmark::State& state) {
    BandPanel panel(PanelKind::FiveBand);
    panel.PickDigit(1, Brown);
    panel.PickDigit(2, Red);
    // With digits 1, 2 and the untouched third digit 0 the numeral is 120, so the values come out
    // near 12, 1.2, 1.2e9 and 120.
    const BandColor multipliers[] = {Gold, Silver, Violet, Black};
    int i = 0;
    for (auto _ : state) {
        panel.PickMultiplier(multipliers[i]);
        i = (i + 1) % 4;
        benchmark::DoNotOptimize(panel.Text(Readout::MegaOhm).data());
    }
}
BENCHMARK(BM_FiveBandPick);

void BM_Reset(benchmark::State& state) {
    BandPanel panel(PanelKind::FiveBand);
    for (auto _ : state) {
        panel.Reset();
        benchmark::DoNotOptimize(panel.Text(Readout::Ohm).data());
    }
}
BENCHMARK(BM_Reset);

void BM_NumberToText(benchmark::State& state) {
    const TextLocale locale;
    const double values[] = {4700, 12 * 0.1, 1.2e-6, 9990000000};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberToText(values[i], locale));
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_NumberToText);

void BM_TextToNumber(benchmark::State& state) {
    const TextLocale locale;
    // The same four values as text, including an exponent form.
    const char* const texts[] = {"4700", "1.2", "1.2E-06", "9990000000"};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextToNumber(texts[i], locale));
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_TextToNumber);

// One clock-line refresh, in the user's locale.
void BM_ClockText(benchmark::State& state) {
    // The locale is read once, outside the loop, so only the clock formatting and now() are timed.
    const TextLocale locale = TextLocale::FromEnvironment();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClockText(std::chrono::system_clock::now(), locale));
    }
}
BENCHMARK(BM_ClockText);

}  // namespace
}  // namespace ringmark

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
