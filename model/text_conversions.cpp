#include "model/text_conversions.h"

#include <array>
#include <charconv>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "model/local_time.h"

namespace ringmark {

std::string NumberToText(double x, const TextLocale& locale) {
    // std::to_chars is locale-independent and, with a precision, writes
    // exactly what printf's "%.15g" writes in the C locale: the switch to
    // exponent form below 1e-4 and from 1e15, trailing zeros removed.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                         std::chars_format::general, 15);
    if (ec != std::errc{}) throw std::invalid_argument("number does not fit the text buffer");

    std::string text;
    text.reserve(static_cast<std::size_t>(end - buffer.data()) + 2);
    for (const char* p = buffer.data(); p != end; ++p) {
        if (*p == '.') {
            text += locale.decimalSeparator;
        } else if (*p == 'e') {
            text += 'E';
        } else {
            text += *p;
        }
    }
    return text;
}

double TextToNumber(std::string_view text, const TextLocale& locale) {
    // Swap the locale's separator for the '.' that from_chars reads; a '.'
    // is refused where it is not the locale's separator.
    const std::string_view separator = locale.decimalSeparator;
    std::string plain;
    plain.reserve(text.size());
    bool foreignPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            plain += '.';
            i += separator.size() - 1;
        } else {
            foreignPoint = foreignPoint || text[i] == '.';
            plain += text[i];
        }
    }
    double value = 0;
    const char* first = plain.data();
    const char* last = first + plain.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (plain.empty() || foreignPoint || ec != std::errc{} || end != last) {
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    }
    return value;
}

std::string ClockText(std::chrono::system_clock::time_point now, const TextLocale& locale) {
    const std::tm local = LocalTime(now);
    const UserLocale& words = locale.timeLocale ? *locale.timeLocale : UserLocale::Classic();
    return words.FormatDate(locale.datePattern, local) + " ,   " +
           words.FormatTime(locale.timePattern, local);
}

}  // namespace ringmark
