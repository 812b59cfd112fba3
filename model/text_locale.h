#pragma once

#include <memory>
#include <string>

#include "model/posix_locale.h"

namespace ringmark {

// The user's conventions for writing numbers and the clock line. It is a
// plain value, read once from the environment (or made up by a test), so the
// conversions never depend on the process-wide C locale, which GUI toolkits
// change at start-up. Every text in it is UTF-8.
struct TextLocale {
    std::string decimalSeparator = ".";
    // strftime patterns for the date and the time of day.
    std::string datePattern = "%x";
    std::string timePattern = "%X";
    // The locale that spells the clock line out (month names, AM/PM);
    // nullptr stands for "C".
    std::shared_ptr<const PosixLocale> timeLocale;

    // Numbers follow LC_ALL / LC_NUMERIC / LANG and the clock LC_ALL /
    // LC_TIME / LANG, each category on its own: the first installed locale
    // in that order wins, and "C" stands in when none is.
    static TextLocale FromEnvironment();
};

}  // namespace ringmark
