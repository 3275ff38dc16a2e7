// Animation curves: Hermite segments, wrap modes on both sides, degenerate key sets and times
// that must never turn into NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/animation/AnimationCurve.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at t = " << s.time;
}

TEST(AnimationCurve, LinearKeysGiveStraightLinesBetweenThem) {
    // Three keys with the slopes of their segments on each side: two straight pieces.
    const AnimationCurve curve({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f, -1.0f}, {3.0f, 0.0f, -1.0f, -1.0f}});
    ExpectSamples(curve, {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 1.0f}, {2.5f, 0.5f}, {3.0f, 0.0f}});
    ExpectSamples(AnimationCurve::Linear(1.0f, 10.0f, 3.0f, -10.0f), {{1.5f, 5.0f}, {2.0f, 0.0f}, {2.9f, -9.0f}});
}

TEST(AnimationCurve, HermiteUsesTheLeftKeysOutTangentAndTheRightKeysInTangent) {
    // s = t / 2 on [0, 2]; v = h00·0 + h10·2·1 + h01·4 + h11·2·(−1):
    // t = 1 (s = ½): 0.125·2 + 0.5·4 + 0.125·2 = 2.5; t = 0.5 (s = ¼): 0.28125 + 0.625 + 0.09375 = 1.
    const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 4.0f, -1.0f, 0.0f}});
    ExpectSamples(curve, {{1.0f, 2.5f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {2.0f, 4.0f}});

    // The tangents facing away from the segment play no part in it.
    const AnimationCurve outward({{0.0f, 0.0f, 99.0f, 1.0f}, {2.0f, 4.0f, -1.0f, -99.0f}});
    ExpectSamples(outward, {{1.0f, 2.5f}, {0.5f, 1.0f}});
}

TEST(AnimationCurve, EaseInOutStartsAndEndsFlat) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    // h01(¼) = 0.15625, symmetric about the middle.
    ExpectSamples(ease, {{0.5f, 0.15625f}, {1.0f, 0.5f}, {1.5f, 0.84375f}});
    EXPECT_EQ(ease.keys()[0].outTangent, 0.0f);
    EXPECT_EQ(ease.keys()[1].inTangent, 0.0f);
}

TEST(AnimationCurve, FactoriesSetTheirKeysAndTangents) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 4.0f, 3.0f);
    ASSERT_EQ(line.keys().size(), 2u);
    for (const Keyframe& k : line.keys()) {
        EXPECT_EQ(k.inTangent, 0.5f);
        EXPECT_EQ(k.outTangent, 0.5f);
    }
    EXPECT_EQ(line.Length(), 4.0f);

    const AnimationCurve constant = AnimationCurve::Constant(1.0f, 2.0f, 7.0f);
    ExpectSamples(constant, {{0.0f, 7.0f}, {1.5f, 7.0f}, {9.0f, 7.0f}});

    // No span: a step with a flat slope, never a division by zero.
    const AnimationCurve step = AnimationCurve::Linear(1.0f, 0.0f, 1.0f, 5.0f);
    EXPECT_EQ(step.keys()[0].outTangent, 0.0f);
    ExpectSamples(step, {{0.5f, 0.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}});
}

struct WrapCase {
    const char* name;
    WrapMode pre, post;
    std::initializer_list<Sample> samples;
};

TEST(AnimationCurve, WrapModesRepeatTheKeyRangeOnEitherSide) {
    // The line from (1, 0) to (3, 1): half a unit of value per second.
    const WrapCase cases[] = {
        {"clamp", WrapMode::Clamp, WrapMode::Clamp, {{-5.0f, 0.0f}, {0.99f, 0.0f}, {3.0f, 1.0f}, {100.0f, 1.0f}}},
        // Loop: [1, 3) repeats; the last key's moment starts the next cycle.
        {"loop",
         WrapMode::Loop,
         WrapMode::Loop,
         {{3.0f, 0.0f}, {3.5f, 0.25f}, {6.0f, 0.5f}, {0.5f, 0.75f}, {-1.0f, 0.0f}, {-2.0f, 0.5f}}},
        // PingPong: back down from 3 to 1 after the last key, mirrored the same way before.
        {"ping-pong",
         WrapMode::PingPong,
         WrapMode::PingPong,
         {{3.0f, 1.0f}, {3.5f, 0.75f}, {5.0f, 0.0f}, {5.5f, 0.25f}, {0.5f, 0.25f}, {-1.0f, 1.0f}}},
        // Each side has its own mode.
        {"clamp before, loop after", WrapMode::Clamp, WrapMode::Loop, {{0.0f, 0.0f}, {4.0f, 0.5f}}},
        {"loop before, clamp after", WrapMode::Loop, WrapMode::Clamp, {{0.0f, 0.5f}, {4.0f, 1.0f}}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 1.0f);
        curve.preWrapMode = c.pre;
        curve.postWrapMode = c.post;
        ExpectSamples(curve, c.samples);
    }
}

TEST(AnimationCurve, LongLoopsKeepTheirPhase) {
    AnimationCurve curve = AnimationCurve::Linear(0.25f, 0.0f, 1.25f, 1.0f);
    curve.postWrapMode = WrapMode::Loop;
    // 1e7 − 0.25 is not a float: the phase is only right when it is worked out in double.
    EXPECT_NEAR(curve.Evaluate(1e7f), 0.75f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(4194304.5f), 0.25f, 1e-5f);  // 2²² + ½
    curve.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(curve.Evaluate(1e7f), 0.25f, 1e-5f);  // 9999999.75 s past the start: odd pass, ¾ back
}

TEST(AnimationCurve, FewKeysAndBadTimesGiveDefinedValues) {
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve().Length(), 0.0f);

    AnimationCurve single({{2.0f, 3.0f, 5.0f, 5.0f}});
    single.preWrapMode = single.postWrapMode = WrapMode::Loop;
    for (float t : {-10.0f, 2.0f, 1e9f, kNaN, kInf}) EXPECT_EQ(single.Evaluate(t), 3.0f) << t;
    EXPECT_EQ(single.Length(), 0.0f);

    for (WrapMode mode : {WrapMode::Clamp, WrapMode::Loop, WrapMode::PingPong}) {
        AnimationCurve curve = AnimationCurve::Linear(1.0f, 4.0f, 2.0f, 8.0f);
        curve.preWrapMode = curve.postWrapMode = mode;
        for (float t : {kNaN, kInf, -kInf}) EXPECT_EQ(curve.Evaluate(t), 4.0f) << "the first key's value at " << t;
    }
}

TEST(AnimationCurve, KeysAreSortedAndNonFiniteOnesDropped) {
    const AnimationCurve curve({{2.0f, 20.0f},
                                {kNaN, 1.0f},
                                {0.0f, 0.0f},
                                {1.0f, kInf},
                                {1.5f, 1.0f, kNaN, 0.0f},
                                {1.0f, 10.0f, 0.0f, -kInf}});
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].time, 2.0f);
    EXPECT_EQ(curve.Length(), 2.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 10.0f, 1e-5f);
}

TEST(AnimationCurve, TwoKeysAtOneTimeMakeAStep) {
    AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 5.0f}, {1.0f, 10.0f}, {2.0f, 10.0f}});
    ExpectSamples(curve, {{0.9999f, 5.0f}, {1.0f, 10.0f}, {1.5f, 10.0f}});
    EXPECT_LT(curve.Evaluate(0.5f), 5.0f);

    // All keys at one moment: no range to wrap, so both sides hold their end.
    AnimationCurve flat({{1.0f, 1.0f}, {1.0f, 2.0f}});
    flat.preWrapMode = flat.postWrapMode = WrapMode::Loop;
    ExpectSamples(flat, {{0.0f, 1.0f}, {1.0f, 2.0f}, {7.0f, 2.0f}});
}

TEST(AnimationCurve, HugeKeysStayWithinTheFloatRange) {
    const float big = std::numeric_limits<float>::max();
    const AnimationCurve curve({{-big, -big, big, big}, {big, big, big, big}});
    for (float t : {-big, -1e30f, 0.0f, 1e30f, big}) {
        const float v = curve.Evaluate(t);
        EXPECT_TRUE(std::isfinite(v)) << t;
    }
    EXPECT_EQ(curve.Length(), big) << "held at the float range";
    const AnimationCurve steep = AnimationCurve::Linear(0.0f, -big, 1e-30f, big);
    EXPECT_TRUE(std::isfinite(steep.keys()[0].outTangent));
    EXPECT_TRUE(std::isfinite(steep.Evaluate(5e-31f)));
}

}  // namespace
}  // namespace ruvo::testing
