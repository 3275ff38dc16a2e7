// The forces of a balance or a cursor's place a player asks for, against the module's own
// mapping, and the text of the call that carries them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "autopilot/PlatformForcesCall.h"
#include "input/ForceUtils.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

using ruvo::testing::kNaN;
using ruvo::testing::kInf;

// Asks for a balance and reads it back through the module's own LeftRight, so a sign or scale that
// differs between the two sides shows up. Askings outside -1 to 1 stop at the nearer end, 3 giving
// 1, while NaN and infinity give an even balance of 0.
TEST(BalanceForces, AreWhatTheModuleReadsBackAsTheBalance) {
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {0.25f, 0.25f}, {-0.6f, -0.6f}, {1.0f, 1.0f}, {-1.0f, -1.0f},
        {3.0f, 1.0f}, {-1e30f, -1.0f}, {kNaN, 0.0f}, {kInf, 0.0f},  // beyond the ends, or no number
    };
    for (const auto& [asked, balance] : cases) {
        SCOPED_TRACE(asked);
        const PlatformForces forces = BalanceForces(asked);
        EXPECT_NEAR(ForceUtils::LeftRight(forces), balance, 1e-6f);
        // The pair's sum is compared exactly, not within a tolerance: a balance shares out
        // kAxisWeight between the two and never changes the total. The vertical pair stays at its
        // even halves whatever is asked.
        EXPECT_EQ(forces.first + forces.second, kAxisWeight);
        EXPECT_EQ(forces.up, kAxisWeight / 2);
        EXPECT_EQ(forces.down, kAxisWeight / 2);
    }
    // In whole units the balance is off by at most a unit in kAxisWeight.
    const nlohmann::json sent = nlohmann::json::parse(PlatformForcesText(BalanceForces(0.3337f)));
    // Only the horizontal pair goes through the text and back; the vertical one is left at zero
    // because the balance alone is compared.
    const PlatformForces read{sent["first"].get<float>(), sent["second"].get<float>(), 0.0f, 0.0f};
    EXPECT_NEAR(ForceUtils::LeftRight(read), 0.3337f, 1.0f / kAxisWeight);
}

TEST(PlatformForcesText, SendsWholeUnits) {
    EXPECT_EQ(PlatformForcesText({340.0f, 60.0f, 200.0f, 200.0f}), R"({"first":340,"second":60,"up":200,"down":200})");
    // Values go to the nearest whole unit, not down: 339.6 becomes 340, 0.49 becomes 0, and the
    // half at 399.5 becomes 400.
    EXPECT_EQ(PlatformForcesText({339.6f, 60.4f, 0.49f, 399.5f}), R"({"first":340,"second":60,"up":0,"down":400})");
    // NaN and infinity are written as 0, since JSON has no number for either. Finite values that
    // are too large stop at a thousand million on their own side.
    EXPECT_EQ(PlatformForcesText({kNaN, kInf, -1e30f, 1e30f}),
              R"({"first":0,"second":0,"up":-1000000000,"down":1000000000})");
}

// Horizontal forces read as positive towards the left, hence the minus sign; vertical ones read as
// positive upwards. The result is a share of half the arena: x -7.5 in a width of 20 is -0.75, so
// the module has to read 0.75.
TEST(CursorForces, GiveBackThePlaceThroughTheModulesMappingOnEitherSensor) {
    const Vec2 arena{20.0f, 11.0f};
    // The range bears on the vertical pair alone; the horizontal pair is read with 1 in both
    // rounds.
    for (const float range : {0.5f, 0.3f})
        for (const Vec2 place : {Vec2{0.0f, 0.0f}, Vec2{-7.5f, 3.2f}, Vec2{9.9f, -5.4f}, Vec2{2.0f, 5.5f}}) {
            SCOPED_TRACE(::testing::Message() << range << " " << place.x << "," << place.y);
            const PlatformForces f = CursorForces(place, arena, range);
            EXPECT_NEAR(-ForceUtils::GetForcesVector(f.first, f.second, 1.0f) * arena.x / 2.0f, place.x, 1e-4f);
            EXPECT_NEAR(ForceUtils::GetForcesVector(f.up, f.down, range) * arena.y / 2.0f, place.y, 1e-4f);
            EXPECT_FLOAT_EQ(f.first + f.second, kAxisWeight);
            EXPECT_FLOAT_EQ(f.up + f.down, kAxisWeight);
        }
    // A place outside the arena is held at its edge: -50 and 50 read back as -1 and 1, not as
    // several times the half size.
    const PlatformForces edge = CursorForces({-50.0f, 50.0f}, arena, 0.5f);
    EXPECT_FLOAT_EQ(-ForceUtils::GetForcesVector(edge.first, edge.second, 1.0f), -1.0f);
    EXPECT_FLOAT_EQ(ForceUtils::GetForcesVector(edge.up, edge.down, 0.5f), 1.0f);
}

// One bad number evens out both axes, even where the other axis could still be worked out, as with
// a NaN x beside a y of 1.
TEST(CursorForces, AreEvenForNumbersThatGiveNoPlace) {
    struct Case {
        const char* what;
        Vec2 place, arena;
        float range;
    };
    const Case cases[] = {
        {"a place that is not a number", {kNaN, 1.0f}, {20.0f, 11.0f}, 0.5f},
        {"an endless place", {1.0f, kInf}, {20.0f, 11.0f}, 0.5f},
        {"no arena", {1.0f, 1.0f}, {0.0f, 11.0f}, 0.5f},
        {"an arena that is not a number", {1.0f, 1.0f}, {20.0f, kNaN}, 0.5f},
        {"a negative arena", {1.0f, 1.0f}, {-20.0f, 11.0f}, 0.5f},
        {"no range of interest", {1.0f, 1.0f}, {20.0f, 11.0f}, 0.0f},
        {"a range that is not a number", {1.0f, 1.0f}, {20.0f, 11.0f}, kNaN},
    };
    for (const Case& c : cases) {
        const PlatformForces f = CursorForces(c.place, c.arena, c.range);
        EXPECT_EQ(PlatformForcesText(f), R"({"first":200,"second":200,"up":200,"down":200})") << c.what;
    }
}

}  // namespace
}  // namespace ruvo
