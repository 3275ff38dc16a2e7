#include "platform/NumberText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
namespace {

using namespace std::string_view_literals;

constexpr float kFloatMax = std::numeric_limits<float>::max();

// What the reader must give: the decimal read as a double, then narrowed.
constexpr float Narrowed(double value) { return static_cast<float>(value); }

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

TEST(ReadNumber, ReadsTheEnUsGrammarAndRefusesEverythingElse) {
    struct Case { std::string text; std::optional<float> expected; };
    const std::vector<Case> cases = {
        {"12.5", 12.5f},
        {"12,5", 125.0f},  // "," is a group separator, not a decimal comma
        {"  123  ", 123.0f}, {"\t\n123\r\n", 123.0f}, {"+123", 123.0f},
        {"\v123\f", 123.0f},  // the rest of U+0009-U+000D
        {"-0", 0.0f}, {"-0.000", 0.0f}, {"-1e-50", 0.0f},  // unsigned zeros, never -0
        {"1,234", 1234.0f}, {"1,2,3,4", 1234.0f}, {"12,34.5", 1234.5f}, {"1,", 1.0f},
        {"1,,2", 12.0f},    // every separator after the first digit is skipped
        {"1,.5", 1.5f},     // ... up to the point
        {".5", 0.5f}, {"5.", 5.0f}, {"-.5", -0.5f},
        {"1.5E+3", 1500.0f}, {"1e-3", Narrowed(1e-3)}, {"1e-400", 0.0f}, {"-1e-400", 0.0f},
        {"1e+03", 1000.0f}, {"2E2", 200.0f},
        {"00012", 12.0f},
        {std::string("5\0"sv), 5.0f}, {std::string("5 \0\0"sv), 5.0f},
        // Malformed.
        {",123", std::nullopt}, {"1,234.5,6", std::nullopt}, {"1 000", std::nullopt},
        {"1_000", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt},
        {"1.2.3", std::nullopt}, {"--5", std::nullopt}, {"5-", std::nullopt}, {"(5)", std::nullopt},
        {"$5", std::nullopt}, {"0x10", std::nullopt}, {"\xD9\xA1\xD9\xA2\xD9\xA3", std::nullopt},
        {"", std::nullopt}, {"   ", std::nullopt},
        {"- 5", std::nullopt},   // no white space between sign and digits
        {"+-5", std::nullopt}, {"-", std::nullopt}, {"-,5", std::nullopt}, {"e5", std::nullopt},
        {"1e,5", std::nullopt}, {"1e5.0", std::nullopt}, {"1.5e3,", std::nullopt},
        {"\xC2\xA0" "5", std::nullopt},   // no-break space is not white space here
        {"\xEF\xBC\x95", std::nullopt},   // full-width digit five
        {std::string("\0"sv), std::nullopt}, {std::string("\0" "5"sv), std::nullopt},
        {std::string("5\0x"sv), std::nullopt}, {std::string("5\0 "sv), std::nullopt},
        // Not finite.
        {"NaN", std::nullopt}, {"Infinity", std::nullopt}, {"-Infinity", std::nullopt},
        {"\xE2\x88\x9E", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1e400", std::nullopt}, {"-1e400", std::nullopt}, {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
        // The float overflow edge: 3.4028235e38 rounds to FLT_MAX, 3.4028236e38 to infinity.
        {"3.4028235e38", kFloatMax}, {"-3.4028235e38", -kFloatMax}, {"3.4028236e38", std::nullopt},
        {"340,282,350,000,000,000,000,000,000,000,000,000,000", kFloatMax},
        // Float underflow is fine: it gives 0 or a subnormal.
        {"1e-50", 0.0f}, {"1.4e-45", std::numeric_limits<float>::denorm_min()},
        // Out of the double range without an exponent, or with one pointing the other way.
        {"0." + Repeat('0', 400) + "1", 0.0f},
        {"1" + Repeat('0', 400), std::nullopt},
        {"1" + Repeat('0', 400) + "e-100", std::nullopt},
        {"1" + Repeat('0', 400) + "e-390", 1e10f},
        {"0." + Repeat('0', 400) + "1e405", 1e4f},
        {"1e-99999999999999999999", 0.0f}, {"1e99999999999999999999", std::nullopt},
        {"0e99999999999999999999", 0.0f},
        // Length: 1024 characters are read, one more is refused (trailing NULs do not count).
        {Repeat('0', 1023) + "7", 7.0f}, {Repeat('0', 1024) + "7", std::nullopt},
        {"7" + Repeat('\0', 2000), 7.0f},
        {"0." + Repeat('0', 20000) + "1e99999999", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<float> read = ReadNumber(c.text);
        SCOPED_TRACE("text \"" + c.text + "\"");
        ASSERT_EQ(c.expected.has_value(), read.has_value()) << (read ? FloatText(*read) : "nullopt");
        if (c.expected) {
            EXPECT_EQ(*c.expected, *read);
            EXPECT_EQ(std::signbit(*c.expected), std::signbit(*read)) << "the sign of a zero";
        }
    }
}

TEST(ReadNumber, NarrowsTheDoubleRatherThanReadingAFloatDirectly) {
    // 1.00000005960464477550 lies a hair above the midpoint between 1 and the next float; read as
    // a double it lands exactly on the midpoint, which then rounds to the even float, 1.
    EXPECT_EQ(1.0f, ReadNumber("1.00000005960464477550"));
    float direct = 0.0f;
    const std::string text = "1.00000005960464477550";
    std::from_chars(text.data(), text.data() + text.size(), direct);
    EXPECT_NE(1.0f, direct);
}

TEST(NumberText, FiniteFloatRefusesWhatWouldRoundToInfinityAndNaN) {
    EXPECT_EQ(kFloatMax, FiniteFloat(0x1.fffffefffffffp127));
    EXPECT_EQ(std::nullopt, FiniteFloat(0x1.ffffffp127));  // halfway to 2^128 rounds up
    EXPECT_EQ(std::nullopt, FiniteFloat(-0x1.ffffffp127));
    EXPECT_EQ(std::nullopt, FiniteFloat(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(std::nullopt, FiniteFloat(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(0.0f, FiniteFloat(1e-300));
    EXPECT_FALSE(std::signbit(*FiniteFloat(-0.0))) << "a JSON -0.0 is read as +0";
    EXPECT_FALSE(std::signbit(*FiniteFloat(-1e-300)));
}

TEST(NumberText, FloatTextIsTheShortestRoundTripTextWithAPointOrAnExponent) {
    struct Case { float value; std::string expected; };
    const std::vector<Case> cases = {
        {0.0f, "0.0"},         {100.0f, "100.0"},       {0.73f, "0.73"},
        {73.0f, "73.0"},       {1.0f / 3.0f, "0.33333334"}, {-2.5f, "-2.5"},
        {-73.0f, "-73.0"},     {-0.0f, "-0.0"},         {16777216.0f, "16777216.0"},
        {0.1f, "0.1"},         {87.5f, "87.5"},
        {1e30f, "1e+30"},      {kFloatMax, "3.4028235e+38"}, {-kFloatMax, "-3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, FloatText(c.value)) << c.expected;
    }
    EXPECT_THAT(FloatText(1e-7f), testing::AnyOf("1e-07", "1e-7"));
}

TEST(NumberText, FloatTextReadsBackAsTheSameFloatAcrossTheWholeRange) {
    // A prime stride over the bit patterns visits every exponent and sign with varied mantissas.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        const std::string text = FloatText(value);
        float direct = 0.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), direct);
        ASSERT_EQ(text.data() + text.size(), result.ptr) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(direct)) << text;
        const std::optional<float> read = ReadNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(value, *read) << text;
    }
}

TEST(NumberText, FloatTextGivesNonFiniteValuesTheirNames) {
    EXPECT_EQ("inf", FloatText(std::numeric_limits<float>::infinity()));
    EXPECT_EQ("-inf", FloatText(-std::numeric_limits<float>::infinity()));
    EXPECT_EQ("nan", FloatText(std::numeric_limits<float>::quiet_NaN()));
}

} // namespace
} // namespace ruvo
