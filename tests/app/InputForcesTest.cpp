// What keys, a stick and the wheel stand for in a windowed play: the weight on the platforms,
// the push on a single sensor, the push's call text and its top.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/DefaultConfigs.h"
#include "app/InputForces.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::app {
namespace {

using ruvo::testing::kNaN;
using ruvo::testing::kInf;
// Checks the functions that turn held input into forces. NextPlatformForces and NextPush take the
// previous value, the input and a time step and return the next value, so Hold and PushFor feed
// each result back in, frame after frame. Most expectations are where a value settles or how far
// it has come after a given number of frames. The last two tests need no time: a push becomes
// text, and a configuration yields a top.
constexpr double kFrame = 1.0 / 60;

const PlatformForces kEven{200.0f, 200.0f, 200.0f, 200.0f};

// The forces after `frames` frames of 1/60 s with `input` held, from `start`.
PlatformForces Hold(const SteerInput& input, int frames, PlatformForces start = kEven) {
    for (int i = 0; i < frames; ++i) start = NextPlatformForces(start, input, kFrame);
    return start;
}

// Second and down are derived from kAxisWeight, so a step that moved one platform without its
// opposite fails here: with first at 340, second must be 60.
void ExpectForces(const PlatformForces& forces, float first, float up) {
    EXPECT_NEAR(forces.first, first, 1e-3f);
    EXPECT_NEAR(forces.second, kAxisWeight - first, 1e-3f);
    EXPECT_NEAR(forces.up, up, 1e-3f);
    EXPECT_NEAR(forces.down, kAxisWeight - up, 1e-3f);
}

TEST(PlatformForces, SettleWhereTheKeysAndTheStickAsk) {
    struct Case {
        const char* what;
        SteerInput input;
        float first, up;
    };
    // A full lean moves 140 from one platform to its opposite, 200 + 140 = 340 against 60, and the
    // stick moves its share of that: half right gives 200 - 70 = 130. The sum of key and stick is
    // limited too, so both to the left still end at 340.
    const Case cases[] = {
        {"at rest", {}, 200, 200},
        {"left", {.left = true}, 340, 200},
        {"right", {.right = true}, 60, 200},
        {"forward", {.forward = true}, 200, 340},
        {"backward", {.backward = true}, 200, 60},
        {"left and forward", {.left = true, .forward = true}, 340, 340},
        {"opposite keys cancel", {.left = true, .right = true, .forward = true, .backward = true}, 200, 200},
        {"the stick all the way left", {.stick = {-1.0f, 0.0f}}, 340, 200},
        {"the stick half right and half forward", {.stick = {0.5f, 0.5f}}, 130, 270},
        {"a key and the stick add up to the end", {.left = true, .stick = {-1.0f, 0.0f}}, 340, 200},
        {"a key against the stick cancels", {.left = true, .stick = {1.0f, 0.0f}}, 200, 200},
        {"a stick beyond its end is at its end", {.stick = {-7.0f, 3.0f}}, 340, 340},
        {"a stick that is not a number is at rest", {.stick = {kNaN, kInf}}, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectForces(Hold(c.input, 60), c.first, c.up);
    }
}

// The speed is constant both ways: 140 in 15 frames is about 9.33 a frame, so 7 frames from even
// reach about 265.33.
TEST(PlatformForces, GlideFromEvenToTheMostInAQuarterOfASecondAndBack) {
    const SteerInput left{.left = true};
    ExpectForces(Hold(left, 1), 200 + 140.0f / 15, 200);
    ExpectForces(Hold(left, 7), 200 + 140.0f * 7 / 15, 200);
    const PlatformForces leaning = Hold(left, 15);
    ExpectForces(leaning, 340, 200);
    ExpectForces(Hold({}, 8, leaning), 340 - 140.0f * 8 / 15, 200);
    ExpectForces(Hold({}, 15, leaning), 200, 200);
    // One long step goes no further than the end.
    ExpectForces(NextPlatformForces(kEven, left, 1e300), 340, 200);
}

TEST(PlatformForces, StartEvenFromForcesThatCannotBeWeighedAndStandStillForABadStep) {
    const SteerInput left{.left = true};
    for (const PlatformForces& previous :
         {PlatformForces{}, PlatformForces{kNaN, 1.0f, kInf, 1.0f}, PlatformForces{-5.0f, -5.0f, 3e38f, 3e38f}}) {
        // A step of 0 leaves out the glide, so only the mending of the previous forces shows. The
        // three fail differently: sums of zero, values that are not finite, and negative forces
        // beside a sum of 3e38 + 3e38, which overflows a float.
        ExpectForces(NextPlatformForces(previous, {}, 0.0), 200, 200);
    }
    // Another weight keeps its share and is weighed anew.
    ExpectForces(NextPlatformForces({30.0f, 10.0f, 1.0f, 3.0f}, {}, 0.0), 300, 100);
    for (const double step : {-1.0, std::nan(""), std::numeric_limits<double>::infinity(), 0.0})
        ExpectForces(NextPlatformForces(kEven, left, step), 200, 200);
}

// The push after `frames` frames of 1/60 s with `input`, from `start`, against a top of 10.
Push PushFor(const PushInput& input, int frames, Push start = {}) {
    for (int i = 0; i < frames; ++i) start = NextPush(start, input, kFrame, 10.0f);
    return start;
}

// Against a top of 10 the push needs 60 frames to rise all the way but only 30 to fall, so it
// falls twice as fast.
TEST(Push, RisesWhileHeldAndFallsWhenReleased) {
    const PushInput held{.held = true};
    EXPECT_NEAR(PushFor(held, 30).force, 5.0f, 1e-4f);
    const Push top = PushFor(held, 60);
    EXPECT_NEAR(top.force, 10.0f, 1e-4f);
    EXPECT_EQ(PushFor(held, 30, top).force, 10.0f) << "no further than the top";
    EXPECT_NEAR(PushFor({}, 15, top).force, 5.0f, 1e-4f);
    EXPECT_NEAR(PushFor({}, 30, top).force, 0.0f, 1e-4f);
    // The 31st frame takes up whatever rounding may leave after 30, so the comparison with an
    // empty Push can be exact.
    EXPECT_EQ(PushFor({}, 31, top), Push{}) << "and no lower than 0";
}

TEST(Push, TheWheelSetsTheLevelItSettlesAt) {
    // A notch is worth a twentieth of the top, so 4 notches against 10 give a level of 2; with a
    // step of 0 the force stays at 0.
    const Push rolled = NextPush({}, {.wheelNotches = 4.0f}, 0.0, 10.0f);
    EXPECT_EQ(rolled, (Push{0.0f, 2.0f})) << "the level moves, the push goes towards it with time";
    const Push settled = PushFor({}, 60, rolled);
    EXPECT_NEAR(settled.force, 2.0f, 1e-4f);
    const Push released = PushFor({}, 60, PushFor({.held = true}, 60, settled));
    EXPECT_NEAR(released.force, 2.0f, 1e-4f) << "released, it falls back to the wheel's level, not to 0";
    EXPECT_EQ(NextPush(settled, {.wheelNotches = 100.0f}, 0.0, 10.0f).rest, 10.0f);
    EXPECT_EQ(NextPush(settled, {.wheelNotches = -100.0f}, 0.0, 10.0f).rest, 0.0f);
    EXPECT_EQ(NextPush(settled, {.wheelNotches = kNaN}, 0.0, 10.0f), settled);
    // The product of 1e38 notches and this top is beyond a float, yet the level must stop at the
    // top.
    EXPECT_EQ(NextPush(settled, {.wheelNotches = 1e38f}, 0.0, 3e38f).rest, 3e38f);
}

TEST(Push, RefusesBadTopsStepsAndPreviousValues) {
    for (const float top : {0.0f, -1.0f, kNaN, kInf}) EXPECT_EQ(NextPush({5.0f, 5.0f}, {.held = true}, kFrame, top), Push{});
    const Push at{4.0f, 1.0f};
    // The button is held, so a step that was not refused would change the push.
    for (const double step : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(NextPush(at, {.held = true}, step, 10.0f), at);
    EXPECT_EQ(NextPush({kNaN, kInf}, {}, 0.0, 10.0f), Push{}) << "what is not a number counts as 0";
    EXPECT_EQ(NextPush({50.0f, -3.0f}, {}, 0.0, 10.0f), (Push{10.0f, 0.0f})) << "brought into 0..top";
}

TEST(Push, IsSentInHundredths) {
    const std::pair<float, std::string_view> cases[] = {
        {3.254f, "3.25"}, {12.5f, "12.5"}, {10.0f, "10"}, {0.0f, "0"}, {-0.001f, "0"}, {0.004f, "0"}, {kNaN, "0"},
    };
    for (const auto& [force, text] : cases) EXPECT_EQ(PushText(force), text) << force;
}

TEST(TopForce, IsAQuarterAboveTheLargestSetTarget) {
    // The largest target decides wherever it stands in the list: 40 and a quarter more is 50. A
    // text without a positive target to go by falls back to kDefaultTopForce.
    const std::pair<std::string, float> cases[] = {
        {DefaultConfig("KANGAROO_DESERT").value(), 12.5f},
        {R"({"setConfigs":[{"target":10},{"target":40},{"target":20}]})", 50.0f},
        {R"({"setConfigs":[{"target":3e38}]})", 3e38f},  // a quarter more is beyond a float
        {R"({"setConfigs":[]})", kDefaultTopForce},
        {R"({"setConfigs":[{"target":-4},{"target":0}]})", kDefaultTopForce},
        {R"({"durationSec":5})", kDefaultTopForce},
        {R"({"setConfigs":[{"target":"ten"}]})", kDefaultTopForce},  // refused by the module
        {"not json", kDefaultTopForce},
        {"", kDefaultTopForce},
    };
    for (const auto& [config, top] : cases) EXPECT_EQ(TopForce(config), top) << config;
}

}  // namespace
}  // namespace ruvo::app
