/*
 * Pins the conversions from floating point to int or whole float, and the int sums and differences
 * that stop at the ends of the range. Tables pair inputs with exact expected results and gather
 * around the places where a plain cast or a plain + would be undefined or off by one: the
 * neighbours of INT_MAX and INT_MIN, halves, infinities and NaN. The tests share no state but two
 * constants, so their order does not matter.
 */
#include "platform/Numeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace ruvo {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TruncateToInt, DropsTheFractionTowardZeroAndSaturatesOutsideTheIntRange) {
    struct Case { double v; int expected; };
    // -2147483648.5 still truncates to INT_MIN by itself, while -2147483649.0 is the first whole
    // value below the range and has to saturate. NaN has no nearest int and gives 0 with either
    // sign.
    const std::vector<Case> cases = {
        {9.99, 9},           {10.9, 10},           {-2.7, -2},            {0.0, 0},
        {-0.0, 0},           {0.999, 0},           {-0.999, 0},           {5.0, 5},
        {2147483647.0, INT_MAX}, {2147483647.9, INT_MAX}, {2147483648.0, INT_MAX},
        {-2147483648.0, INT_MIN}, {-2147483648.5, INT_MIN}, {-2147483649.0, INT_MIN},
        {-2147483647.5, -2147483647},
        {1e30, INT_MAX},     {-1e30, INT_MIN},     {kInf, INT_MAX},       {-kInf, INT_MIN},
        {kNaN, 0},           {-kNaN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, TruncateToInt(c.v)) << c.v;
    }
}

TEST(TruncateToInt, FloatInputsBehaveAsTheirExactDoubleValues) {
    struct Case { float v; int expected; };
    const std::vector<Case> cases = {
        {9.99f, 9}, {10.9f, 10}, {-2.7f, -2},
        // 2147483520 is the largest float below 2^31; 2^31 itself saturates.
        {2147483520.0f, 2147483520}, {2147483648.0f, INT_MAX}, {-2147483648.0f, INT_MIN},
        {1e30f, INT_MAX}, {-1e30f, INT_MIN},
        {std::numeric_limits<float>::infinity(), INT_MAX}, {-std::numeric_limits<float>::infinity(), INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, TruncateToInt(c.v)) << c.v;
    }
}

TEST(RoundHalfEvenToInt, RoundsToNearestWithHalvesToEvenAndSaturates) {
    struct Case { double v; int expected; };
    // The double just below 0.5 catches an "add 0.5 and floor" rounding: that sum rounds up to 1.0
    // and would give 1. Near the top, 2147483646.5 goes to its even neighbour below, but the even
    // neighbour of 2147483647.5 is 2147483648, which does not fit and saturates.
    const std::vector<Case> cases = {
        {0.5, 0},    {1.5, 2},    {2.5, 2},    {87.5, 88},   {62.5, 62},   {-2.5, -2},
        {-0.5, 0},   {-1.5, -2},  {3.5, 4},    {0.49999999999999994, 0}, {2.5000000000000004, 3},
        {2.4, 2},    {2.6, 3},    {-2.6, -3},  {-2.4, -2},   {7.0, 7},     {0.0, 0},
        {2147483646.5, 2147483646}, {2147483647.4, INT_MAX}, {2147483647.5, INT_MAX},
        {-2147483648.5, INT_MIN},   {-2147483647.5, -2147483648},
        {1e30, INT_MAX}, {-1e30, INT_MIN}, {kInf, INT_MAX}, {-kInf, INT_MIN}, {kNaN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, RoundHalfEvenToInt(c.v)) << c.v;
    }
}

TEST(RoundHalfEvenToInt, RoundsASinglePrecisionResultWithoutWideningItFirst) {
    // 7 / 8 * 100 computed in float is exactly 87.5, which rounds to the even 88.
    const float sevenEighthsPercent = 7.0f / 8.0f * 100.0f;
    // Checks the premise first: if the product were not exactly 87.5, the next line would no
    // longer test a half.
    EXPECT_EQ(87.5f, sevenEighthsPercent);
    EXPECT_EQ(88, RoundHalfEvenToInt(sevenEighthsPercent));
    // Just below a half must not be pulled up: 0.49999997f is the float before 0.5.
    EXPECT_EQ(0, RoundHalfEvenToInt(0.49999997f));
    EXPECT_EQ(0, RoundHalfEvenToInt(-0.49999997f));
    EXPECT_EQ(62, RoundHalfEvenToInt(62.5f));
}

TEST(RoundHalfEven, KeepsFloatsAsWholeFloatsWithHalvesToEven) {
    struct Case { float v, expected; };
    // 8388607.5 is the largest float that has a fraction; it ties between 8388607 and the even
    // 8388608. From 2^23 up floats are whole already, so 16777216 and 1e30 must come back
    // unchanged.
    const std::vector<Case> cases = {
        {0.5f, 0.0f},    {1.5f, 2.0f},     {2.5f, 2.0f},   {-2.5f, -2.0f},  {87.5f, 88.0f},
        {62.5f, 62.0f},  {0.49999997f, 0.0f}, {-0.49999997f, 0.0f}, {1.4999999f, 1.0f},
        {8388607.5f, 8388608.0f}, {16777216.0f, 16777216.0f}, {1e30f, 1e30f}, {-3.75f, -4.0f},
    };
    for (const Case& c : cases) {
        // 0.0f and -0.0f compare equal here, so the sign of a zero result is not pinned.
        EXPECT_EQ(c.expected, RoundHalfEven(c.v)) << c.v;
    }
    // NaN is unequal to itself, so an equality check could not pass.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(std::numeric_limits<float>::infinity(), RoundHalfEven(std::numeric_limits<float>::infinity()));
}

TEST(SaturatingAdd, AddsAndStopsAtTheIntRange) {
    struct Case { int a, b, expected; };
    // Operands of opposite sign cannot overflow: INT_MAX + INT_MIN is exactly -1.
    const std::vector<Case> cases = {
        {2, 3, 5}, {-2, -3, -5}, {INT_MAX, 0, INT_MAX},
        {INT_MAX, 1, INT_MAX}, {INT_MAX - 1, 1, INT_MAX}, {INT_MIN, -1, INT_MIN},
        {INT_MAX, INT_MIN, -1}, {INT_MIN, INT_MAX, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, SaturatingAdd(c.a, c.b)) << c.a << " + " << c.b;
}

TEST(SaturatingSub, SubtractsAndStopsAtTheIntRange) {
    struct Case { int a, b, expected; };
    // 0 - INT_MIN is 2147483648, one past INT_MAX. Subtracting by adding -b would fail here,
    // because -INT_MIN itself does not fit in an int.
    const std::vector<Case> cases = {
        {5, 3, 2}, {-2, 3, -5}, {10, INT_MIN, INT_MAX}, {-10, INT_MAX, INT_MIN}, {0, INT_MIN, INT_MAX},
        {INT_MIN, INT_MIN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, SaturatingSub(c.a, c.b)) << c.a << " - " << c.b;
}

} // namespace
} // namespace ruvo
