#include "model/user_locale.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "model/local_time.h"
#include "model/text_conversions.h"
#include "model/text_locale.h"
#include "tests/model/locale_cases.h"

// The browser's layer, run under node, whose Intl is the one browsers have
// (ICU): named locales, the user's languages (node takes them from
// LC_ALL, which the suite sets to German), and the local time in a zone changed
// while the program runs.

namespace ringmark {
namespace {

using testing::ExpectWritten;
using testing::LocaleCase;
using testing::Tuesday;

TEST(WebUserLocale, NamedLocalesSpellNumbersDatesAndTimesTheirWay) {
    const LocaleCase cases[] = {
        {"de-DE", ",", "15.12.2026", "21:33:07"},
        {"fr-FR", ",", "15/12/2026", "21:33:07"},
        {"en-GB", ".", "15/12/2026", "21:33:07"},
        {"ja-JP", ".", "2026/12/15", "21:33:07"},
        // Arabic-Indic digits, the Arabic decimal separator, and
        // right-to-left marks between the parts of the date.
        {"ar-EG", "\u066B", "\u0661\u0665\u200F/\u0661\u0662\u200F/\u0662\u0660\u0662\u0666",
         nullptr},
    };
    for (const LocaleCase& c : cases) ExpectWritten(c);
}

TEST(WebUserLocale, TwelveHourClocksShowSecondsAndTheHalfOfTheDay) {
    const auto us = UserLocale::Open(UserLocale::Category::Time, "en-US");
    ASSERT_NE(us, nullptr);
    // The blank before "PM" is U+202F or U+0020, as the ICU version has it.
    const std::string time = us->FormatTime("", Tuesday());
    EXPECT_TRUE(time.starts_with("9:33:07")) << time;
    EXPECT_TRUE(time.ends_with("PM")) << time;
    const auto egypt = UserLocale::Open(UserLocale::Category::Time, "ar-EG");
    ASSERT_NE(egypt, nullptr);
    const std::string arabic = egypt->FormatTime("", Tuesday());
    EXPECT_TRUE(arabic.starts_with("\u0669:\u0663\u0663:\u0660\u0667")) << arabic;
    EXPECT_TRUE(arabic.ends_with("\u0645")) << arabic;  // the letter of "evening"
}

TEST(WebUserLocale, TwentyFourHourClocksWriteTheHourInTwoDigits) {
    std::tm morning = Tuesday();
    morning.tm_hour = 9;
    morning.tm_min = 5;
    morning.tm_sec = 3;
    for (const char* tag : {"de-DE", "en-GB", "fr-FR"}) {
        const auto locale = UserLocale::Open(UserLocale::Category::Time, tag);
        ASSERT_NE(locale, nullptr);
        EXPECT_EQ(locale->FormatTime("", morning), "09:05:03") << tag;
    }
}

TEST(WebUserLocale, TagsTheBrowserDoesNotKnowOpenNothing) {
    for (const char* tag : {"", "no such tag", "de_DE.UTF-8", "zz-ZZ"}) {
        EXPECT_EQ(UserLocale::Open(UserLocale::Category::Numeric, tag), nullptr) << tag;
    }
}

TEST(WebUserLocale, PatternsAreIntlOptions) {
    const auto canada = UserLocale::Open(UserLocale::Category::Time, "en-CA");
    ASSERT_NE(canada, nullptr);
    EXPECT_EQ(canada->FormatDate("year=numeric month=2-digit day=2-digit", Tuesday()),
              "2026-12-15");
    EXPECT_EQ(canada->FormatTime("hour=2-digit minute=2-digit hourCycle=h23", Tuesday()), "21:33");
    // An option Intl refuses writes nothing rather than something else.
    EXPECT_EQ(canada->FormatTime("hour=sometimes", Tuesday()), "");
}

TEST(WebUserLocale, TheNeutralLocaleIsEnglishWithADayOfTwentyFourHours) {
    const UserLocale& classic = UserLocale::Classic();
    EXPECT_EQ(classic.DecimalSeparator(), ".");
    EXPECT_EQ(classic.FormatDate("", Tuesday()), "12/15/2026");
    EXPECT_EQ(classic.FormatTime("", Tuesday()), "21:33:07");
}

// 2026-12-12 21:33:07 UTC
const auto kInstant = std::chrono::system_clock::from_time_t(1797111187);

TEST(WebUserLocale, TheUsersLanguagesGiveSeparatorDateAndTime) {
    const TextLocale locale = TextLocale::FromEnvironment();
    EXPECT_EQ(locale.decimalSeparator, ",");
    EXPECT_EQ(NumberToText(4.7, locale), "4,7");
    EXPECT_EQ(TextToNumber("4,7", locale), 4.7);
    EM_ASM(process.env.TZ = 'UTC');
    EXPECT_EQ(ClockText(kInstant, locale), "12.12.2026 ,   21:33:07");
}

TEST(WebLocalTime, FollowsTheZoneWhenItChanges) {
    // node, like a browser, takes a new zone at once.
    const struct {
        const char* zone;
        int day, hour;
    } zones[] = {{"UTC", 12, 21}, {"Asia/Tokyo", 13, 6}, {"America/New_York", 12, 16}};
    for (const auto& z : zones) {
        EM_ASM(process.env.TZ = UTF8ToString($0), z.zone);
        const std::tm local = LocalTime(kInstant);
        EXPECT_EQ(local.tm_mday, z.day) << z.zone;
        EXPECT_EQ(local.tm_hour, z.hour) << z.zone;
        EXPECT_EQ(local.tm_min, 33) << z.zone;
    }
}

}  // namespace
}  // namespace ringmark
