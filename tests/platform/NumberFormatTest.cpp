#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ruvo {
namespace {

TEST(FormatF0, RoundsSevenDigitsThenWholeHalvesAwayFromZero) {
    struct Case { float value; const char* expected; };
    const std::vector<Case> cases = {
        {72.4f, "72"}, {99.6f, "100"}, {0.5f, "1"}, {2.5f, "3"}, {100.5f, "101"},
        {-0.4f, "0"},           // never "-0"
        {-0.5f, "-1"}, {-2.5f, "-3"},
        {0.49999997f, "1"},     // seven digits give 0.5000000 first
        {0.4999999f, "0"},      // 0.4999999 stays below the half
        {0.0f, "0"}, {-0.0f, "0"}, {0.04f, "0"}, {0.06f, "0"},
        {1e-30f, "0"}, {std::numeric_limits<float>::denorm_min(), "0"},
        {1234567.5f, "1234568"},   // a true tie at the eighth digit goes up
        {1234566.5f, "1234567"},   // ... also from an even digit (printf would keep 1234566)
        {9999999.5f, "10000000"},  // the carry adds a digit
        {16777216.0f, "16777220"}, // beyond seven digits the rest reads as zeros
        {1e10f, "10000000000"},
        {100.0f, "100"}, {73.0f, "73"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatF0(c.value), c.expected) << c.value;
}

TEST(FormatF0, HasTextsForTheNonFinite) {
    EXPECT_EQ(FormatF0(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatF0(std::numeric_limits<float>::infinity()), "∞");
    EXPECT_EQ(FormatF0(-std::numeric_limits<float>::infinity()), "-∞");
    EXPECT_EQ(FormatF0(std::numeric_limits<float>::max()).size(), 39u);
}

TEST(FormatMinDigits, PadsWithZerosAfterTheSign) {
    struct Case { int value; int digits; const char* expected; };
    const std::vector<Case> cases = {
        {7, 4, "0007"}, {12345, 4, "12345"}, {0, 4, "0000"}, {-7, 4, "-0007"},
        {12, 1, "12"}, {12, 0, "12"}, {5, -3, "5"},
        {INT_MIN, 4, "-2147483648"}, {INT_MAX, 12, "002147483647"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMinDigits(c.value, c.digits), c.expected) << c.value;
}

TEST(TimeText, RoundsToATenthHalvesToEvenThenDropsTheFraction) {
    struct Case { float seconds; const char* expected; };
    const std::vector<Case> cases = {
        {65.0f, "1:05"}, {9.96f, "0:10"}, {9.94f, "0:09"},
        {9.95f, "0:09"},    // 9.9499998 as a double: below the half
        {0.0f, "0:00"}, {30.0f, "0:30"}, {59.96f, "1:00"}, {0.04f, "0:00"},
        {0.25f, "0:00"},    // exact halves go to even (0.2)
        {600.0f, "10:00"}, {3599.9f, "59:59"},
        {3600.0f, "60:00"}, {3995.0f, "66:35"},  // an hour or more in whole minutes
        {172861.0f, "2881:01"},  // two days and a minute
        {-3.0f, "0:00"}, {std::nanf(""), "0:00"}, {std::numeric_limits<float>::infinity(), "0:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeText(c.seconds), c.expected) << c.seconds;
    // Huge values neither overflow nor fail: every minute shows.
    EXPECT_EQ(TimeText(1e30f), "16666666917457770331278147584:00");
    EXPECT_EQ(TimeText(std::numeric_limits<float>::max()).size(), 3u + 37u);
}

TEST(TimeText, ItsSecondsChangeExactlyWhereTheTextDoes) {
    std::vector<float> seconds = {-1.0f, 0.0f, 0.04f, 0.05f, 0.25f, 9.95f, 3599.9f, 3600.0f, std::nanf("")};
    for (int hundredths = 0; hundredths <= 13000; ++hundredths) seconds.push_back(static_cast<float>(hundredths) / 100.0f);
    for (std::size_t i = 1; i < seconds.size(); ++i) {
        const float a = seconds[i - 1], b = seconds[i];
        EXPECT_EQ(TimeTextSeconds(a) == TimeTextSeconds(b), TimeText(a) == TimeText(b)) << a << " and " << b;
    }
}

}  // namespace
}  // namespace ruvo
