// Ruvo steered through the host's calls in each game mode and orientation, and the set data he
// is given, including data the host leaves short.
#include <cmath>

#include <gtest/gtest.h>

#include "games/jungle/JungleGameConfig.h"
#include "tests/games/jungle/JungleHost.h"

namespace ruvo::testing {
namespace {

// The arena is 10 × 8: his side reaches ±5, his height ±0.3 × 8.
constexpr float kSide = 5.0f;
constexpr float kBand = 2.4f;

// One platform sample and the place Ruvo should reach under it: `first` draws him to negative x,
// `second` to positive x, `up` and `down` likewise in y.
struct SteerCase {
    const char* mode;
    const char* orientation;
    float first, second, up, down;
    float x, y;
};

TEST(JunglePlayer, ThePlatformsMoveWhatTheModeAndOrientationGiveThem) {
    // Channels that a mode does not use are loaded on purpose, to show that they are ignored. In
    // the VERTICAL row `second` at 100 would take him to +5, yet he stands at -5, where a set with
    // the side NONE puts him, and only `up` moves him, to 2.4. With FORCE_PLATORM_AND_SENS the
    // platforms move the side alone, so `up` leaves his height at 0.
    const SteerCase cases[] = {
        {"FORCE_PLATFORMS", "HORIZONTAL", 100, 0, 100, 0, -kSide, 0},
        {"FORCE_PLATFORMS", "HORIZONTAL", 50, 50, 50, 50, 0, 0},  // equal forces centre him
        {"FORCE_PLATFORMS", "HORIZONTAL", 0, 0, 0, 0, 0, 0},       // no force at all too
        {"FORCE_PLATFORMS", "VERTICAL", 0, 100, 100, 0, -kSide, kBand},  // the side stays the set's
        {"FORCE_PLATFORMS", "BOTH", 0, 100, 0, 100, kSide, -kBand},
        {"FORCE_PLATFORMS", "UNKNOWN", 100, 0, 100, 0, 0, 0},
        {"FORCE_PLATORM_AND_SENS", "BOTH", 100, 0, 100, 0, -kSide, 0},
        {"SINGLE_CHANNEL", "BOTH", 0, 100, 100, 0, -kSide, 0},
        {"", "", 0, 100, 100, 0, -kSide, 0},          // an empty mode is SINGLE_CHANNEL
        {"FORCE_PLATFORMS", "", 100, 0, 100, 0, -kSide, 0},  // an empty orientation is HORIZONTAL
    };
    for (const SteerCase& c : cases) {
        // A new host for each case, so no place or force carries over from the row before.
        JungleHost host;
        host.Start(JungleConfig(fmt::format(R"("gameMode": "{}", "orientationType": "{}", "setSides": ["NONE"],)"
                                            R"( "setConfigs": [{{"target": 10}}])",
                                            c.mode, c.orientation)));
        // He needs time to travel; 1.5 s is enough to bring him within 0.01 of his place.
        host.Lean(1.5, c.first, c.second, c.up, c.down);
        EXPECT_NEAR(host.RuvoAt().x, c.x, 0.01f) << c.mode << " " << c.orientation;
        EXPECT_NEAR(host.RuvoAt().y, c.y, 0.01f) << c.mode << " " << c.orientation;
    }
}

struct ForceCase {
    const char* mode;
    float force;
    float y;
};

// With a target of 10 the height follows the force's share of it: 0 is the bottom, 5 the middle,
// 10 the top, and 400 is held at the top. FORCE_PLATORM_AND_SENS turns this round, so there no
// force means the top and a great one the bottom.
TEST(JunglePlayer, TheSingleForceMovesTheHeightInEveryModeAndHoldsAtTheBandsEdge) {
    const ForceCase cases[] = {
        {"SINGLE_CHANNEL", 0, -kBand},       {"SINGLE_CHANNEL", 5, 0},
        {"SINGLE_CHANNEL", 10, kBand},       {"SINGLE_CHANNEL", 400, kBand},  // far above the target
        {"FORCE_PLATORM_AND_SENS", 400, -kBand}, {"FORCE_PLATORM_AND_SENS", 0, kBand},
        {"FORCE_PLATFORMS", 400, kBand},
    };
    for (const ForceCase& c : cases) {
        JungleHost host;
        host.Start(JungleConfig(fmt::format(R"("gameMode": "{}", "orientationType": "HORIZONTAL",)"
                                            R"( "setConfigs": [{{"target": 10}}])",
                                            c.mode)));
        host.Push(1.5, c.force);
        EXPECT_NEAR(host.RuvoAt().y, c.y, 0.01f) << c.mode << " " << c.force;
    }
}

TEST(JunglePlayer, TheFirstSetsSideIsTakenOnlyWhereTheSideIsFixed) {
    struct Case {
        const char* mode;
        const char* orientation;
        float x;
    };
    // The side is fixed where the platforms do not steer x: in SINGLE_CHANNEL, and with VERTICAL.
    // In the other cases RIGHT is ignored and he stays in the middle until a sample comes.
    for (const Case c : {Case{"SINGLE_CHANNEL", "HORIZONTAL", kSide}, Case{"FORCE_PLATFORMS", "VERTICAL", kSide},
                         Case{"FORCE_PLATFORMS", "HORIZONTAL", 0.0f}, Case{"FORCE_PLATORM_AND_SENS", "VERTICAL", kSide},
                         Case{"FORCE_PLATORM_AND_SENS", "BOTH", 0.0f}}) {
        JungleHost host;
        host.Start(JungleConfig(fmt::format(R"("gameMode": "{}", "orientationType": "{}", "setSides": ["RIGHT"])",
                                            c.mode, c.orientation)));
        // Runs without sending any force, so a change in x can come only from the set's side.
        host.RunFor(1.5);
        EXPECT_NEAR(host.RuvoAt().x, c.x, 0.01f) << c.mode << " " << c.orientation;
    }
}

TEST(JunglePlayer, SetsWithoutASideTrainNoSideAndTheMatchPlaysOn) {
    struct Case {
        const char* sides;
        float secondSetX;
    };
    // A set with no entry in the list stands at -5, as with NONE. The last case shows that an
    // unknown name keeps its slot: were SIDEWAYS dropped, RIGHT would go to the first set and the
    // second would be at -5.
    for (const Case c : {Case{R"("setSides": [])", -kSide}, Case{R"("setSides": ["RIGHT"])", -kSide},
                         Case{R"("setSides": ["SIDEWAYS", "RIGHT"])", kSide}}) {
        JungleHost host;
        host.Start(JungleConfig(std::string(c.sides) + R"(, "setConfigs": [{"target": 10}, {"target": 10}])", 5));
        host.Push(5.1, 5.0f);
        ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1) << c.sides;
        host.Call(host.Manager(), "startNextSet");
        host.Push(1.5, 5.0f);
        EXPECT_NEAR(host.RuvoAt().x, c.secondSetX, 0.01f) << c.sides;
        EXPECT_GT(host.Spawner().LiveItemCount(), 0u) << c.sides;
        // With the 1.5 s above this makes 5.1 s, just past the second set's 5 s, so the match must
        // have ended.
        host.Push(3.6, 5.0f);
        EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1) << c.sides;
    }
}

// The height depends on the force's share of the target, so a target of zero or less gives no
// usable share. The force of 7 must then leave him exactly at his starting height of 0.
TEST(JunglePlayer, ASetWithoutAUsableTargetKeepsTheLastHeight) {
    for (const char* sets : {R"("setConfigs": [])", R"("setConfigs": [{"target": 0}])", R"("setConfigs": [{"target": -3}])"}) {
        JungleHost host;
        host.Start(JungleConfig(sets));
        host.Push(1.5, 7.0f);
        EXPECT_EQ(host.RuvoAt().y, 0.0f) << sets;
    }
    JungleHost host;
    host.Start(JungleConfig(R"("setConfigs": [{"target": 10}, {"target": 0}])", 5));
    host.Push(5.1, 10.0f);
    host.Call(host.Manager(), "startNextSet");
    // Force 0 over target 0 is the hardest case, as a plain division would give NaN. Read against
    // the old target of 10 it would send him to the bottom instead.
    host.Push(1.5, 0.0f);
    EXPECT_NEAR(host.RuvoAt().y, kBand, 0.01f) << "the second set has no target: he stays up";
    EXPECT_TRUE(std::isfinite(host.RuvoAt().x));
}

// The good sample first takes him to a corner, away from the places that zeros would give. Bad
// text read as 0 would drop him to -2.4 through setForce, and a platform sample read as all zeros
// would centre him, so staying in the corner shows that both were passed over.
TEST(JunglePlayer, ForcesThatAreNotNumbersLeaveHimWhereHeIsHeading) {
    JungleHost host;
    host.Start(JungleConfig(R"("gameMode": "FORCE_PLATFORMS", "orientationType": "BOTH", "setConfigs": [{"target": 10}])"));
    host.Lean(1.0, 100, 0, 100, 0);
    host.Drive(0.5, "setForce", "not a number");
    host.Drive(0.5, "setPlatformForces", R"({"first": "x"})");
    EXPECT_NEAR(host.RuvoAt().x, -kSide, 0.01f);
    EXPECT_NEAR(host.RuvoAt().y, kBand, 0.01f);
}

}  // namespace
}  // namespace ruvo::testing
