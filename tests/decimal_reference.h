#pragma once

#include <cstdint>
#include <string>

// Exact decimal arithmetic for expected readout texts, independent of the
// doubles and the text conversions the program uses: a value is an integer
// mantissa times a power of ten, written out digit by digit.

namespace ringmark::testing {

struct Decimal {
    std::int64_t mantissa;  // no trailing zeros unless zero
    int exponent;           // value = mantissa * 10^exponent
};

inline Decimal Normalized(std::int64_t mantissa, int exponent) {
    if (mantissa == 0) return {0, 0};
    while (mantissa % 10 == 0) {
        mantissa /= 10;
        ++exponent;
    }
    return {mantissa, exponent};
}

// The text a readout shows for this value: plain for first-digit powers
// -4..14, otherwise "1.2E-06" style.
inline std::string ReferenceText(Decimal d) {
    if (d.mantissa == 0) return "0";
    const std::string digits = std::to_string(d.mantissa);
    const int leading = static_cast<int>(digits.size()) - 1 + d.exponent;
    if (leading < -4 || leading >= 15) {
        std::string text = digits.substr(0, 1);
        if (digits.size() > 1) text.append(".").append(digits, 1);
        const int magnitude = leading < 0 ? -leading : leading;
        text += leading < 0 ? "E-" : "E+";
        if (magnitude < 10) text += "0";
        return text + std::to_string(magnitude);
    }
    if (d.exponent >= 0) return digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    const int point = static_cast<int>(digits.size()) + d.exponent;  // digits before the point
    if (point > 0)
        return digits.substr(0, static_cast<std::size_t>(point)) + "." +
               digits.substr(static_cast<std::size_t>(point));
    std::string text = "0.";
    text.append(static_cast<std::size_t>(-point), '0');
    return text.append(digits);
}

// The three value texts for `mantissa * 10^exponent` ohms.
struct ValueTexts {
    std::string ohm, kiloOhm, megaOhm;
};
inline ValueTexts ReferenceValue(std::int64_t mantissa, int exponent) {
    const Decimal ohms = Normalized(mantissa, exponent);
    return {ReferenceText(ohms), ReferenceText(Normalized(ohms.mantissa, ohms.exponent - 3)),
            ReferenceText(Normalized(ohms.mantissa, ohms.exponent - 6))};
}

}  // namespace ringmark::testing
