#include "model/user_locale.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "model/local_time.h"
#include "model/text_conversions.h"
#include "model/text_locale.h"
#include "model/windows/time_picture.h"
#include "tests/model/locale_cases.h"

// The Windows layer, run under Wine by the suite: named locales through
// Windows's own data, and the user's settings as the suite sets them
// (RINGMARK_EXPECT_* name what the test's environment gives).

namespace ringmark {
namespace {

using testing::ExpectWritten;
using testing::LocaleCase;
using testing::Tuesday;

TEST(UserLocale, NamedLocalesSpellNumbersDatesAndTimesTheirWay) {
    const LocaleCase cases[] = {
        {"de-DE", ",", "15.12.2026", "21:33:07"},
        {"en-US", ".", "12/15/2026", "9:33:07 PM"},
        {"fr-FR", ",", "15/12/2026", "21:33:07"},
        {"ja-JP", ".", "2026/12/15", "21:33:07"},
    };
    for (const LocaleCase& c : cases) ExpectWritten(c);
}

TEST(UserLocale, WordsOutsideAsciiArriveAsUtf8) {
    const auto russian = UserLocale::Open(UserLocale::Category::Time, "ru-RU");
    ASSERT_NE(russian, nullptr);
    // "декабря", the genitive month name after a day number.
    EXPECT_EQ(russian->FormatDate("d MMMM yyyy", Tuesday()),
              "15 \xD0\xB4\xD0\xB5\xD0\xBA\xD0\xB0\xD0\xB1\xD1\x80\xD1\x8F 2026");
}

TEST(UserLocale, UnknownLocalesDoNotOpen) {
    EXPECT_EQ(UserLocale::Open(UserLocale::Category::Numeric, "xx-NOWHERE"), nullptr);
    EXPECT_EQ(UserLocale::Classic().DecimalSeparator(), ".");
}

TEST(TimePicture, WithSecondsAddsSecondsWhereAPictureStopsAtMinutes) {
    const std::pair<const char*, const char*> cases[] = {
        {"HH:mm:ss", "HH:mm:ss"},
        {"h:mm:ss tt", "h:mm:ss tt"},
        {"HH:mm", "HH:mm:ss"},
        {"h:mm tt", "h:mm:ss tt"},
        {"HH.mm", "HH.mm.ss"},
        {"'kl.' HH.mm", "'kl.' HH.mm.ss"},
        {"'sm' HH:mm", "'sm' HH:mm:ss"},  // quoted letters are text
        {"HHmm", "HHmm:ss"},
        {"", "HH:mm:ss"},
    };
    for (const auto& [picture, expected] : cases) {
        EXPECT_EQ(windows::WithSeconds(picture), expected) << picture;
    }
}

// The user's own settings, as the suite's environment makes them: Wine takes
// the user locale from LC_ALL and the time zone from TZ.
TEST(UserSettings, NumbersAndTheClockFollowTheUser) {
    const char* separator = std::getenv("RINGMARK_EXPECT_SEPARATOR");
    const char* clock = std::getenv("RINGMARK_EXPECT_CLOCK");
    if (!separator || !clock) GTEST_SKIP() << "run by the suite, which sets the user's settings";
    const TextLocale locale = TextLocale::FromEnvironment();
    EXPECT_EQ(locale.decimalSeparator, separator);
    EXPECT_EQ(NumberToText(4.7, locale), std::string("4") + separator + "7");
    // 2026-12-15 21:33:07 UTC
    EXPECT_EQ(ClockText(std::chrono::system_clock::from_time_t(1797370387), locale), clock);
}

// The clock line follows a change of the user's date and time formats (as
// Settings > Time & language > Region makes it) at its next tick: the
// window's TextLocale, made when it started, names no pattern of its own
// and asks the user's settings at each tick.
TEST(UserSettingsChange, TheClockFollowsTheUsersFormatsAtItsNextTick) {
    if (!std::getenv("RINGMARK_CHANGE_USER_SETTINGS")) {
        GTEST_SKIP() << "changes the user's settings: run by the suite in a Wine prefix of its own";
    }
    const TextLocale locale = TextLocale::FromEnvironment();
    const auto now = std::chrono::system_clock::from_time_t(1797370387);  // 21:33:07 UTC
    const std::string before = ClockText(now, locale);
    struct Setting {
        LCTYPE type;
        const wchar_t* changed;
        wchar_t was[80];
    } settings[] = {{LOCALE_SSHORTDATE, L"yyyy'-'MM'-'dd", {}},
                    {LOCALE_STIMEFORMAT, L"HH'h'mm'm'ss", {}}};
    for (Setting& setting : settings) {
        ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting.type, setting.was, 80), 0);
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, setting.type, setting.changed));
    }
    const std::string after = ClockText(now, locale);
    for (const Setting& setting : settings)
        SetLocaleInfoW(LOCALE_USER_DEFAULT, setting.type, setting.was);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, "2026-12-15 ,   21h33m07");
}

TEST(LocalTime, CountsDaysOfTheYearAndWeek) {
    // 2028-03-01 00:00:00 UTC: a leap year's day 61, a Wednesday.
    const std::tm t = LocalTime(std::chrono::system_clock::from_time_t(1835481600));
    if (t.tm_hour != 0) GTEST_SKIP() << "the zone here is not UTC";
    EXPECT_EQ(t.tm_year, 128);
    EXPECT_EQ(t.tm_mon, 2);
    EXPECT_EQ(t.tm_mday, 1);
    EXPECT_EQ(t.tm_yday, 60);
    EXPECT_EQ(t.tm_wday, 3);
}

}  // namespace
}  // namespace ringmark
