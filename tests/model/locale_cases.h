#pragma once

#include <gtest/gtest.h>

#include <ctime>

#include "model/user_locale.h"

// What the tests of a platform's locale layer check of named locales: how
// each writes its decimal separator and one wall-clock time.

namespace ringmark::testing {

// Tuesday 2026-12-15 21:33:07 as a wall-clock time.
inline std::tm Tuesday() {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 15;
    t.tm_wday = 2;
    t.tm_yday = 348;
    t.tm_hour = 21;
    t.tm_min = 33;
    t.tm_sec = 7;
    return t;
}

// A locale by the platform's name for it, its decimal separator, and
// Tuesday()'s date and time of day as it writes them (a time of nullptr is
// not checked).
struct LocaleCase {
    const char* name;
    const char* separator;
    const char* date;
    const char* time;
};

inline void ExpectWritten(const LocaleCase& c) {
    SCOPED_TRACE(c.name);
    const auto locale = UserLocale::Open(UserLocale::Category::Time, c.name);
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(locale->DecimalSeparator(), c.separator);
    EXPECT_EQ(locale->FormatDate("", Tuesday()), c.date);
    if (c.time) {
        EXPECT_EQ(locale->FormatTime("", Tuesday()), c.time);
    }
}

}  // namespace ringmark::testing
