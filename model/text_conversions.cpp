/*
 * Converts numbers and clock values to text and back using only the values in a TextLocale, never
 * the process-wide C locale. NumberToText and TextToNumber translate between the locale's decimal
 * separator and the '.' that decimal_text writes and reads. ClockText takes one LocalTime reading
 * and spells it through the time locale, or through the neutral one when none is set.
 */
#include "model/text_conversions.h"

#include <ctime>
#include <optional>
#include <stdexcept>

#include "model/decimal_text.h"
#include "model/local_time.h"

namespace ringmark {

std::string NumberToText(double x, const TextLocale& locale) {
    const std::string plain = decimal_text::General15(x);
    std::string text;
    text.reserve(plain.size() + 2);
    for (const char c : plain) {
        if (c == '.') {
            text += locale.decimalSeparator;
        } else if (c == 'e') {
            text += 'E';
        } else {
            text += c;
        }
    }
    return text;
}

double TextToNumber(std::string_view text, const TextLocale& locale) {
    // Swap the locale's separator for the '.' that C reads; a '.' is
    // refused where it is not the locale's separator.
    const std::string_view separator = locale.decimalSeparator;
    std::string plain;
    plain.reserve(text.size());
    bool foreignPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            plain += '.';
            // A separator may be several bytes, as a UTF-8 one is, so its other bytes are skipped
            // here and the loop's ++i passes its last byte.
            i += separator.size() - 1;
        } else {
            foreignPoint = foreignPoint || text[i] == '.';
            plain += text[i];
        }
    }
    const std::optional<double> value = decimal_text::Read(plain);
    if (!value || foreignPoint) {
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    }
    return *value;
}

std::string ClockText(std::chrono::system_clock::time_point now, const TextLocale& locale) {
    const std::tm local = LocalTime(now);
    const UserLocale& words = locale.timeLocale ? *locale.timeLocale : UserLocale::Classic();
    return words.FormatDate(locale.datePattern, local) + " ,   " +
           words.FormatTime(locale.timePattern, local);
}

}  // namespace ringmark
