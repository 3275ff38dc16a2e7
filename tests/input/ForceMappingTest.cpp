// The shared arithmetic from forces to a place on an axis.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "input/AxisMapping.h"
#include "input/ForceUtils.h"
#include "input/RangeTransformer.h"

namespace ruvo {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();

TEST(ForceUtils, TheBalanceOfTwoChannelsReachesFullDeflectionAtTheSensorsSplit) {
    struct Case { float a, b, k, expected; };
    const Case cases[] = {
        {30, 10, 1.0f, 0.5f},
        {30, 10, 0.5f, 1.0f},       // 75 : 25 is full deflection with plates
        {30, 10, 0.3f, 1.0f},
        {22, 18, 0.3f, 0.333333f},
        {65, 35, 0.3f, 1.0f},       // 65 : 35 with prisms
        {10, 30, 1.0f, -0.5f},
        {0, 0, 1.0f, 0.0f},         // nobody on the platforms: centre, no division by zero
        {5, -5, 1.0f, 0.0f},        // channels summing to 0 likewise
        {-10, 30, 1.0f, -1.0f},     // a negative force is clamped, not extrapolated
        {40, 0, 1.0f, 1.0f},
        {kMax, kMax / 2, 1.0f, 0.0f},  // a sum beyond the float range is no measurement: centre
        {kMax, 0, 0.3f, 1.0f},
        {1e-45f, 0, 0.3f, 0.0f},    // a sum that rounds to 0 counts as nobody on the platforms
    };
    for (const Case& c : cases) {
        const float v = ForceUtils::GetForcesVector(c.a, c.b, c.k);
        EXPECT_NEAR(v, c.expected, 1e-5f) << c.a << " vs " << c.b << " k " << c.k;
        EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(ForceUtils, EachAxisTakesItsOwnChannelsAndRangeOfInterest) {
    const PlatformForces forces{30, 10, 30, 10};
    EXPECT_EQ(ForceUtils::LeftRight(forces), 0.5f);
    EXPECT_EQ(ForceUtils::ForwardBackward(forces, std::string("PLATES")), 1.0f);
    EXPECT_EQ(ForceUtils::ForwardBackward(PlatformForces{0, 0, 22, 18}, std::string("PLATES_XL")),
              ForceUtils::GetForcesVector(22, 18, 0.5f));
    EXPECT_EQ(ForceUtils::ForwardBackward(PlatformForces{0, 0, 22, 18}, std::string("PRISMS")),
              ForceUtils::GetForcesVector(22, 18, 0.3f));
    EXPECT_EQ(ForceUtils::ForwardBackward(PlatformForces{0, 0, 22, 18}, std::string("PRISMS_XL")),
              ForceUtils::GetForcesVector(22, 18, 0.3f));
    EXPECT_EQ(ForceUtils::ForwardBackward(PlatformForces{0, 0, 22, 18}, std::nullopt),
              ForceUtils::GetForcesVector(22, 18, 0.5f)) << "no sensor type: plates";
}

TEST(RangeTransformer, ClampsThenMapsLinearly) {
    struct Case { float value, fromMin, fromMax, toMin, toMax, expected; };
    const Case cases[] = {
        {50, 0, 40, -1, 1, 1.0f},
        {10, 0, 40, -1, 1, -0.5f},
        {-5, 0, 40, -1, 1, -1.0f},
        {40, 0, 40, -1, 1, 1.0f},
        {5.5f, 1, 10, 2, 6, 4.0f},     // a difficulty onto a game's own range
        {7, 1, 10, 10, 1, 4.0f},       // a falling target range
        {-3, 10, 1, 0, 1, 0.0f},       // a reversed source: below its first end to that end,
        {20, 10, 1, 0, 1, 1.0f},       // anything else to its second (defined, never UB)
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RangeTransformer::TransformRange(c.value, c.fromMin, c.fromMax, c.toMin, c.toMax), c.expected)
            << c.value << " in [" << c.fromMin << ", " << c.fromMax << "]";
}

TEST(RangeTransformer, EndsNearTheFloatLimitsStillMapIntoTheNewRange) {
    struct Case { float value, fromMin, fromMax, toMin, toMax, expected; };
    const Case cases[] = {
        {3e38f, 0, 3e38f, -1, 1, 1.0f},          // the product of the offset and the span overflows
        {0, -3e38f, 3e38f, 0, 1, 0.5f},          // the source's width overflows
        {kMax, -kMax, kMax, -1, 1, 1.0f},
        {1, 0, 2, -3e38f, 3e38f, 0.0f},          // the new range's span overflows
        {2, 0, 2, -kMax, kMax, kMax},
        {kMax, 0, kMax, kMax, -kMax, -kMax},     // falling, from end to end
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RangeTransformer::TransformRange(c.value, c.fromMin, c.fromMax, c.toMin, c.toMax), c.expected)
            << c.value << " in [" << c.fromMin << ", " << c.fromMax << "] onto [" << c.toMin << ", " << c.toMax << "]";
}

TEST(RangeTransformer, ASourceRangeOfZeroWidthGivesTheLowEndOfTheNewRange) {
    for (float value : {-1.0f, 0.0f, 1.0f, kMax})
        EXPECT_EQ(RangeTransformer::TransformRange(value, 0, 0, -1, 1), -1.0f) << value;
}

TEST(ForceUtils, ASingleChannelIsScaledAgainstItsTopAndAZeroTopGivesNoPosition) {
    struct Case { float force, top, expected; };
    const Case cases[] = {
        {0, 80, -1.0f}, {40, 80, 0.0f}, {80, 80, 1.0f}, {200, 80, 1.0f}, {-10, 80, -1.0f}, {20, 40, 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(ForceUtils::SingleChannel(c.force, c.top), c.expected) << c.force;
    EXPECT_EQ(ForceUtils::SingleChannel(kMax, kMax), 1.0f) << "the largest force against the largest top";
    EXPECT_EQ(ForceUtils::SingleChannel(25, 0), std::nullopt);
    EXPECT_EQ(ForceUtils::SingleChannel(0, 0), std::nullopt);
    EXPECT_EQ(ForceUtils::SingleChannel(25, std::numeric_limits<float>::infinity()), std::nullopt);
}

TEST(AxisMapping, TheHorizontalAxisIsMirroredAndTheVerticalIsNot) {
    // A board 2 wide in an arena 10 wide, left channel 30 against 10.
    const float v = ForceUtils::GetForcesVector(30, 10, 1);
    EXPECT_FLOAT_EQ(HorizontalTarget(v, 10.0f / 2 - 0.95f * 1.0f), -2.025f);
    EXPECT_FLOAT_EQ(VerticalTarget(v, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(HorizontalTarget(-4.0f, 3.0f), 3.0f) << "clamped first";
    EXPECT_EQ(HorizontalTarget(v, 0.0f), 0.0f) << "no arena: the centre";
    struct Case { float v, lo, hi, expected; };
    for (const Case& c : {Case{-1, -2, 4, -2}, Case{1, -2, 4, 4}, Case{0, -2, 4, 1}, Case{3, -2, 4, 4}, Case{0.5f, 0, 2, 1.5f}})
        EXPECT_FLOAT_EQ(PlaceOnAxis(c.v, c.lo, c.hi), c.expected) << c.v;
}

TEST(AxisMapping, AFollowerCoversAShareOfTheWayEachFrameAndNoneWhileFrozen) {
    const Vec3 start(0.0f, 0.0f, 7.0f);
    const Vec3 moved = FollowTarget(start, Vec2(3.0f, -2.8f), 1.0f / 60.0f, 15.0f);
    EXPECT_FLOAT_EQ(moved.x, 3.0f * 0.25f);
    EXPECT_FLOAT_EQ(moved.y, -2.8f * 0.25f);
    EXPECT_EQ(moved.z, 7.0f);
    EXPECT_EQ(FollowTarget(start, Vec2(3.0f, 1.0f), 0.0f, 15.0f), start);
    EXPECT_EQ(FollowTarget(start, Vec2(3.0f, 1.0f), 0.5f, 15.0f), Vec3(3.0f, 1.0f, 7.0f)) << "never overshoots";
}

TEST(AxisMapping, ARiderLeansIntoTheWayWithinItsRollLimitAndStraightensUpAtRest) {
    const Quat upright = math::Euler(Vec3(0.0f));
    // A long way to the right: the up turns towards it (negative roll) by the frame's share.
    const Vec3 leaning = LeanAngles(upright, {4.0f, 0.0f}, 1.0f / 60.0f, 20.0f);
    EXPECT_LT(leaning.z, 0.0f);
    EXPECT_GT(leaning.z, -90.0f / 60.0f * 1.01f);
    // Little way left: the roll is held within ±|dx| × rollPerUnit.
    const Quat tilted = math::Euler(Vec3(0.0f, 0.0f, 30.0f));
    EXPECT_FLOAT_EQ(LeanAngles(tilted, {0.1f, 0.0f}, 1.0f / 60.0f, 20.0f).z, 2.0f);
    // At rest: upright, never NaN.
    const Vec3 rest = LeanAngles(tilted, {0.0f, 0.0f}, 1.0f / 60.0f, 20.0f);
    EXPECT_TRUE(math::IsFinite(rest));
    EXPECT_EQ(rest.z, 0.0f);
}

}  // namespace
}  // namespace ruvo
