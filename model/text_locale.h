#pragma once

#include <locale>
#include <string>

namespace ringmark {

// The user's conventions for writing numbers and the clock line. It is a
// plain value, read once from the environment (or made up by a test), so the
// conversions never depend on the process-wide C locale, which GUI toolkits
// change at start-up.
struct TextLocale {
    std::string decimalSeparator = ".";
    // strftime patterns for the date and the time of day, and the locale that
    // spells them out (month names, AM/PM).
    std::string datePattern = "%x";
    std::string timePattern = "%X";
    std::locale timeLocale = std::locale::classic();

    // The conventions named by LC_ALL / LC_NUMERIC / LC_TIME / LANG. A locale
    // that is named but not installed falls back to the classic "C" one.
    static TextLocale FromEnvironment();
};

}  // namespace ringmark
