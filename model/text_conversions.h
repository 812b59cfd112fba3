#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "model/text_locale.h"

// The only ways numbers and clock values become text and back.

namespace ringmark {

// General format with 15 significant digits: plain notation for decimal
// exponents -4..14, otherwise "1.2E-06" style; trailing zeros dropped; the
// locale's decimal separator; no thousands separators. Zero is "0".
std::string NumberToText(double x, const TextLocale& locale);

// Reads what NumberToText writes (and numerals with leading zeros such as
// "02") and returns the nearest double. Throws std::invalid_argument for text
// that is not such a number.
double TextToNumber(std::string_view text, const TextLocale& locale);

// The clock line: the date, " ,   ", then the time of day with seconds, both
// in the locale's formats. Date and time come from the one instant `now`, so
// the line never pairs one day's date with the next day's time.
std::string ClockText(std::chrono::system_clock::time_point now, const TextLocale& locale);

}  // namespace ringmark
