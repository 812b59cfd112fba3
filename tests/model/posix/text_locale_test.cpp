#include "model/text_locale.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "model/posix/strftime_pattern.h"
#include "model/text_conversions.h"
#include "model/user_locale.h"

// These tests run under real locales that the test set-up compiles into
// LOCPATH (see tests/make_locales.sh).

namespace ringmark {
namespace {

constexpr std::array<const char*, 5> kVariables{"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG", "TZ"};

// Each test starts from an environment with no locale variable set and the
// clock in UTC, and gets the machine's own settings back afterwards.
class LocaleEnvironment : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const char* name :
             {"de_DE.UTF-8", "is_IS", "ps_AF.UTF-8", "nb_NO.UTF-8", "en_US.UTF-8"}) {
            ASSERT_TRUE(UserLocale::Open(UserLocale::Category::Time, name))
                << "locale " << name << " is not installed; run the tests through ctest, "
                << "whose set-up compiles it into LOCPATH";
        }
    }
    void SetUp() override {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            const char* value = std::getenv(kVariables[i]);
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(kVariables[i]);
        }
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            if (saved_[i]) {
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
        tzset();
    }

  private:
    std::array<std::optional<std::string>, kVariables.size()> saved_;
};

bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

struct EnvironmentCase {
    const char* what;
    const char* lcAll;
    const char* lcNumeric;
    const char* lcTime;
    const char* lang;
    const char* separator;  // what 4.7 is written with
    const char* clock;      // the clock line at kTuesday
};

// Tuesday 2026-12-15 21:33:07 UTC: a day whose Icelandic name is not ASCII.
const auto kTuesday = std::chrono::system_clock::from_time_t(1797370387);

constexpr const char* kGermanClock = "15.12.2026 ,   21:33:07";
constexpr const char* kClassicClock = "12/15/26 ,   21:33:07";

const EnvironmentCase kEnvironments[] = {
    {"nothing set", nullptr, nullptr, nullptr, nullptr, ".", kClassicClock},
    {"LANG alone", nullptr, nullptr, nullptr, "de_DE.UTF-8", ",", kGermanClock},
    // One unusable variable costs only its own category.
    {"missing LC_TIME keeps German numbers and date", nullptr, nullptr, "xx_NOWHERE.UTF-8",
     "de_DE.UTF-8", ",", kGermanClock},
    {"missing LC_NUMERIC keeps German numbers and date", nullptr, "xx_NOWHERE.UTF-8", nullptr,
     "de_DE.UTF-8", ",", kGermanClock},
    {"missing LC_ALL falls through to LANG", "xx_NOWHERE.UTF-8", nullptr, nullptr, "de_DE.UTF-8",
     ",", kGermanClock},
    {"missing everything is C", "xx_NOWHERE.UTF-8", nullptr, nullptr, "yy_NOWHERE", ".",
     kClassicClock},
    // The POSIX order: LC_ALL over LC_<category> over LANG.
    {"LC_ALL wins", "C", "de_DE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", ".", kClassicClock},
    {"LC_NUMERIC over LANG", nullptr, "de_DE.UTF-8", nullptr, "C", ",", kClassicClock},
    {"LC_TIME over LANG", nullptr, nullptr, "de_DE.UTF-8", "C", ".", kGermanClock},
    // Words and separators outside ASCII arrive as UTF-8 whatever the codeset.
    {"Latin-1 day names", nullptr, nullptr, nullptr, "is_IS", ",",
     "\xC3\xBEri 15.des 2026 ,   21:33:07"},
    {"two-byte decimal separator", nullptr, nullptr, nullptr, "ps_AF.UTF-8", "\xD9\xAB",
     "\xD8\xAF 2026 \xD8\xAF \xD8\xAF\xD8\xB3\xD9\x85\xD8\xA8\xD8\xB1 15 ,   21:33:07"},
    // A time format without seconds gets them after its minutes.
    {"seconds added to a format without them", nullptr, nullptr, nullptr, "nb_NO.UTF-8", ",",
     "15. des. 2026 ,   kl. 21.33.07 +0000"},
    {"AM/PM", nullptr, nullptr, nullptr, "en_US.UTF-8", ".", "12/15/2026 ,   09:33:07 PM"},
};

TEST_F(LocaleEnvironment, EachCategoryFollowsItsOwnVariables) {
    for (const EnvironmentCase& c : kEnvironments) {
        SCOPED_TRACE(c.what);
        const std::pair<const char*, const char*> settings[] = {{"LC_ALL", c.lcAll},
                                                                {"LC_NUMERIC", c.lcNumeric},
                                                                {"LC_TIME", c.lcTime},
                                                                {"LANG", c.lang}};
        for (const auto& [name, value] : settings) {
            if (value) {
                setenv(name, value, 1);
            } else {
                unsetenv(name);
            }
        }
        const TextLocale locale = TextLocale::FromEnvironment();

        EXPECT_EQ(locale.decimalSeparator, c.separator);
        EXPECT_EQ(NumberToText(4.7, locale), std::string("4") + c.separator + "7");
        EXPECT_EQ(TextToNumber(NumberToText(1.2e-6, locale), locale), 1.2e-6);
        const std::string clock = ClockText(kTuesday, locale);
        EXPECT_EQ(clock, c.clock);
        EXPECT_TRUE(IsValidUtf8(clock)) << clock;
    }
}

TEST(StrftimePattern, WithSecondsAddsSecondsWhereAFormatStopsAtMinutes) {
    const std::pair<const char*, const char*> cases[] = {
        {"%H:%M:%S", "%H:%M:%S"},
        {"%T", "%T"},
        {"%r", "%r"},
        {"%I:%M:%S %p", "%I:%M:%S %p"},
        {"%OH:%OM:%OS", "%OH:%OM:%OS"},
        {"kl. %H.%M %z", "kl. %H.%M.%S %z"},
        {"%R", "%H:%M:%S"},
        {"%I:%M %p", "%I:%M:%S %p"},
        {"%OH:%OM", "%OH:%OM:%OS"},
        {"%H%M", "%H%M:%S"},
        {"%%S %H:%M", "%%S %H:%M:%S"},  // "%%S" is a percent sign and an S
        {"", "%H:%M:%S"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(posix::WithSeconds(pattern), expected) << pattern;
    }
}

TEST(UserLocale, UninstalledLocalesDoNotOpen) {
    EXPECT_EQ(UserLocale::Open(UserLocale::Category::Numeric, "xx_NOWHERE.UTF-8"), nullptr);
    EXPECT_NE(UserLocale::Open(UserLocale::Category::Numeric, "C"), nullptr);
}

}  // namespace
}  // namespace ringmark
