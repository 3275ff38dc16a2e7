/*
 * Pins the generator's raw sequence to the published mt19937 outputs and then checks how a raw
 * 32-bit output becomes an index, an int in a range or a float. The mappings are static functions
 * of the output, so they can be fed the extreme values 0 and 0xFFFFFFFF directly, without
 * searching for a seed that yields them. The last tests tie the two together: a draw takes one
 * output, and a draw from an empty int range takes none, so callers can rely on where the sequence
 * stands.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <vector>

namespace ruvo {
namespace {

constexpr std::uint32_t kMaxOutput = 0xFFFFFFFFu;

TEST(Random, ProducesTheStandardMt19937SequenceForAGivenSeed) {
    Random byDefault;
    const std::vector<std::uint32_t> defaultSeedOutputs = {3499211612u, 581869302u, 3890346734u, 3586334585u,
                                                           545404204u};
    for (std::uint32_t expected : defaultSeedOutputs) {
        EXPECT_EQ(expected, byDefault.NextUInt());
    }

    Random seededOne(1u);
    EXPECT_EQ(1791095845u, seededOne.NextUInt());
    EXPECT_EQ(4282876139u, seededOne.NextUInt());

    // The standard fixes the 10000th output of a default-seeded mt19937.
    Random tenThousand;
    // Holds just the latest output, so after 10000 rounds it is the 10000th.
    std::uint32_t last = 0;
    for (int i = 0; i < 10000; ++i) {
        last = tenThousand.NextUInt();
    }
    EXPECT_EQ(4123659995u, last);
}

TEST(Random, ReseedingRestartsTheSequence) {
    Random r(1u);
    r.NextUInt();
    r.NextUInt();
    // Two draws were made before this, so a Seed that kept the old position would give a later
    // output instead of the first.
    r.Seed(Random::kDefaultSeed);
    EXPECT_EQ(3499211612u, r.NextUInt());
    r.Seed(1u);
    EXPECT_EQ(1791095845u, r.NextUInt());
}

TEST(RandomMapToIndex, CoversZeroToNMinusOneAtTheExtremeOutputs) {
    struct Case { std::uint32_t x; int n; int expected; };
    // The expected values fit x * n / 2^32 rounded down: with n = 2, 0x7FFFFFFF gives 0 and
    // 0x80000000 gives 1. Even the largest output stays below n.
    const std::vector<Case> cases = {
        {0u, 1, 0},          {kMaxOutput, 1, 0},           {0u, 2, 0},
        {kMaxOutput, 2, 1},  {0x7FFFFFFFu, 2, 0},          {0x80000000u, 2, 1},
        {0u, 7, 0},          {kMaxOutput, 7, 6},           {kMaxOutput, 100, 99},
        {0u, INT_MAX, 0},    {kMaxOutput, INT_MAX, INT_MAX - 1},
        // n <= 0 has no valid index; 0 is the documented answer.
        {kMaxOutput, 0, 0},  {kMaxOutput, -5, 0},          {12345u, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Random::MapToIndex(c.x, c.n)) << "x = " << c.x << ", n = " << c.n;
    }
}

TEST(RandomMapToRange, IntegerRangeIncludesMinExcludesMaxAndHandlesTheFullIntSpan) {
    struct Case { std::uint32_t x; int lo, hi, expected; };
    // The span from INT_MIN to INT_MAX is 4294967295, too wide for an int. Halfway through it
    // 0x80000000 lands 2147483647 above INT_MIN, which is -1.
    const std::vector<Case> cases = {
        {0u, -5, 5, -5},                 {kMaxOutput, -5, 5, 4},
        {0x80000000u, -5, 5, 0},         {0u, 10, 11, 10},
        {kMaxOutput, 10, 11, 10},        {0u, INT_MIN, INT_MAX, INT_MIN},
        {kMaxOutput, INT_MIN, INT_MAX, INT_MAX - 1}, {kMaxOutput, -1, INT_MAX, INT_MAX - 1},
        {kMaxOutput, INT_MIN, 0, -1},    {0x80000000u, INT_MIN, INT_MAX, -1},
        // An empty or reversed range gives its minimum.
        {kMaxOutput, 3, 3, 3},           {kMaxOutput, 3, -3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Random::MapToRange(c.x, c.lo, c.hi)) << "x = " << c.x << " in [" << c.lo << ", "
                                                                    << c.hi << ")";
    }
}

TEST(RandomMapToRange, FloatRangeReachesBothEndsExactlyAndStaysInsideWhenReversed) {
    const float big = std::numeric_limits<float>::max();
    struct Case { float a, b; };
    // For -big to big the difference b - a overflows a float to infinity, so a mapping that
    // computes it in float would lose the ends.
    const std::vector<Case> cases = {
        {0.0f, 1.0f}, {0.1f, 0.3f}, {-2.5f, 7.25f}, {5.0f, 1.0f}, {-big, big},
        {big, -big},  {1e-38f, 3e38f}, {-1e30f, 1.0f}, {4.0f, 4.0f},
    };
    const std::vector<std::uint32_t> samples = {1u, 12345u, 0x7FFFFFFFu, 0x80000000u, kMaxOutput - 1u};
    for (const Case& c : cases) {
        // Exact equality on purpose: output 0 must give a and the largest output b, also when a is
        // the greater.
        EXPECT_EQ(c.a, Random::MapToRange(0u, c.a, c.b)) << c.a << " .. " << c.b;
        EXPECT_EQ(c.b, Random::MapToRange(kMaxOutput, c.a, c.b)) << c.a << " .. " << c.b;
        const float lo = c.a < c.b ? c.a : c.b;
        const float hi = c.a < c.b ? c.b : c.a;
        for (std::uint32_t x : samples) {
            const float v = Random::MapToRange(x, c.a, c.b);
            EXPECT_GE(v, lo) << "x = " << x;
            EXPECT_LE(v, hi) << "x = " << x;
        }
    }
    // 0x80000000 is a hair off the middle of the outputs, so these two allow a few units of
    // rounding.
    EXPECT_FLOAT_EQ(0.5f, Random::MapToRange(0x80000000u, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(3.0f, Random::MapToRange(0x80000000u, 5.0f, 1.0f));
}

TEST(Random, EachDrawUsesOneOutputThroughTheMappings) {
    Random r(2024u);
    // A twin with the same seed. Its raw outputs go through the static mappings and must match
    // what r draws; a draw that took no output or two would put all later lines out of step, and
    // the last line checks that both still stand at the same place.
    Random raw(2024u);
    EXPECT_EQ(Random::MapToIndex(raw.NextUInt(), 10), r.Range(10));
    EXPECT_EQ(Random::MapToRange(raw.NextUInt(), -3, 9), r.Range(-3, 9));
    EXPECT_EQ(Random::MapToRange(raw.NextUInt(), 2.0f, -1.0f), r.Range(2.0f, -1.0f));
    EXPECT_EQ(Random::MapToRange(raw.NextUInt(), 0.0f, 1.0f), r.Value());
    EXPECT_EQ(static_cast<std::size_t>(Random::MapToIndex(raw.NextUInt(), 4)), r.Index(4));
    // A list longer than the int range is picked from as if it held the int range.
    EXPECT_EQ(static_cast<std::size_t>(Random::MapToIndex(raw.NextUInt(), std::numeric_limits<int>::max())),
              r.Index(std::numeric_limits<std::size_t>::max()));
    EXPECT_EQ(raw.NextUInt(), r.NextUInt());
}

TEST(Random, EmptyIntegerRangesReturnWithoutAdvancingTheSequence) {
    Random r;
    EXPECT_EQ(0, r.Range(0));
    EXPECT_EQ(0, r.Range(-4));
    EXPECT_EQ(0u, r.Index(0));
    EXPECT_EQ(7, r.Range(7, 7));
    EXPECT_EQ(7, r.Range(7, 2));
    // The first output of the default seed is still to come, so none of the five draws above used
    // one.
    EXPECT_EQ(3499211612u, r.NextUInt());
}

} // namespace
} // namespace ruvo
