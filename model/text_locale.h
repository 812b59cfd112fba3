#pragma once

#include <memory>
#include <string>

#include "model/user_locale.h"

namespace ringmark {

// The user's conventions for writing numbers and the clock line. It is a
// plain value, read once from the environment (or made up by a test), so the
// conversions never depend on the process-wide C locale, which GUI toolkits
// change at start-up. Every text in it is UTF-8.
struct TextLocale {
    std::string decimalSeparator = ".";
    // Patterns for the date and the time of day, in the notation of the
    // platform's formatter (see UserLocale); empty stands for the time
    // locale's own short date and time of day with seconds.
    std::string datePattern;
    std::string timePattern;
    // The locale that spells the clock line out (month names, AM/PM);
    // nullptr stands for the platform's neutral one.
    std::shared_ptr<const UserLocale> timeLocale;

    // Numbers and the clock each follow the user's locale for their
    // category (see UserLocale::FromEnvironment).
    static TextLocale FromEnvironment();
};

}  // namespace ringmark
