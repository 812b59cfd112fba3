#include "model/text_conversions.h"

#include <gtest/gtest.h>

#include <string>

namespace ringmark {
namespace {

const TextLocale kDot{};
TextLocale CommaLocale() {
    TextLocale comma;
    comma.decimalSeparator.assign(1, ',');
    return comma;
}

struct NumberCase {
    double value;
    const char* text;
};

TEST(NumberToText, GeneralFormatWithFifteenDigits) {
    const NumberCase cases[] = {
        {0, "0"},
        {7, "7"},
        {4700, "4700"},
        {12 * 0.1, "1.2"},  // 1.2000000000000002 hides behind 15 digits
        {0.47, "0.47"},
        {0.0001, "0.0001"},  // last plain exponent
        {0.00001, "1E-05"},
        {0.00002, "2E-05"},
        {0.0000012, "1.2E-06"},
        {1e-8, "1E-08"},
        {9990000000, "9990000000"},
        {99999999999999, "99999999999999"},
        {999999999999999, "999999999999999"},  // exponent 14, still plain
        {1e15, "1E+15"},
        {1.5e100, "1.5E+100"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},  // rounded, not cut
        {0.99999999999999999, "1"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(NumberToText(c.value, kDot), c.text) << c.value;
    }
}

TEST(TextToNumber, ReadsWhatNumberToTextWritesAndJoinedNumerals) {
    const NumberCase cases[] = {
        {0, "0"},        {2, "02"},           {7, "007"},      {999, "999"},       {1.2, "1.2"},
        {1e-5, "1E-05"}, {1.2e-6, "1.2E-06"}, {1e15, "1E+15"}, {0.0047, "0.0047"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(TextToNumber(c.text, kDot), c.value) << c.text;
    }
}

TEST(TextToNumber, RoundTripGivesTheTextRoundedValue) {
    const double product = 12 * 0.1;
    ASSERT_NE(product, 1.2);
    EXPECT_EQ(TextToNumber(NumberToText(product, kDot), kDot), 1.2);
}

TEST(TextToNumber, RefusesTextThatIsNoNumber) {
    // What C's strtod would also take: blanks, a '+', hexadecimal, and
    // values beyond the doubles.
    for (const char* text :
         {"", "abc", "1.2x", "1,2", " 1", "--1", "+1", "-+1", "0x1A", "1E+999"}) {
        EXPECT_THROW(TextToNumber(text, kDot), std::invalid_argument) << '"' << text << '"';
    }
}

TEST(TextConversions, CommaLocale) {
    const TextLocale comma = CommaLocale();
    EXPECT_EQ(NumberToText(4.7, comma), "4,7");
    EXPECT_EQ(NumberToText(1.2e-6, comma), "1,2E-06");
    EXPECT_EQ(TextToNumber("4,7", comma), 4.7);
    EXPECT_EQ(TextToNumber("1,2E-06", comma), 1.2e-6);
    // Whole numbers and digits look the same in every locale.
    EXPECT_EQ(NumberToText(4700, comma), "4700");
    EXPECT_EQ(TextToNumber("02", comma), 2);
    EXPECT_THROW(TextToNumber("4.7", comma), std::invalid_argument);
}

}  // namespace
}  // namespace ringmark
