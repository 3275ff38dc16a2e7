// The spawner and the movers through a running match: the initial fill, the pattern and its
// places, the travel speed, and what the host's data or a later match could break.
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/jungle/JungleCollectable.h"
#include "games/jungle/JungleEnemy.h"
#include "games/jungle/JungleGameConfig.h"
#include "games/jungle/JungleMoving.h"
#include "tests/games/jungle/JungleHost.h"

namespace ruvo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

// Runs short matches frame by frame and compares where fruits and enemies stand with what the
// difficulty and the move pattern call for. Most tests replace a pattern on the spawner before the
// host starts the match, so that the order of moves is known, then advance a counted number of
// frames or seconds. Positions come fresh from the engine at each call, as copies, so a list taken
// before a run can be compared with one taken after it. The spawner's own index and live list are
// read where the scene alone would not show the rule.
std::vector<Vec3> FruitsAt(JungleHost& host) {
    std::vector<Vec3> at;
    for (JungleCollectable* fruit : host.engine().FindObjectsOfType<JungleCollectable>())
        at.push_back(fruit->transform().LocalPosition());
    return at;
}

TEST(JungleItems, TheTravelSpeedFollowsTheDifficultyUntruncatedAndClamped) {
    struct Case {
        float difficulty, speed;
    };
    // The cases fit a straight line from 4 at difficulty 1 to 11 at 10: 5.5 gives 4 + 4.5 × 7/9 =
    // 7.5, where a difficulty cut to 5 would give about 7.11. 0 and 15 stay at the ends.
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{5.5f, 7.5f}, Case{10, 11}, Case{15, 11}}) {
        JungleGameConfig config;
        config.difficulty = c.difficulty;
        EXPECT_FLOAT_EQ(config.GetMoveSpeed(), c.speed) << c.difficulty;
    }
    JungleHost host;
    host.Start(R"({"durationSec": 10, "difficulty": 5.5})");
    host.RunFor(2.0);
    for (JungleMoving* mover : host.engine().FindObjectsOfType<JungleMoving>())
        EXPECT_FLOAT_EQ(mover->moveSpeed, 7.5f) << "fruits, enemies and scenery alike";
    // The front fruit must be the same one before and after the run; its fall in z over one second
    // is then the speed itself.
    const float z = FruitsAt(host).front().z;
    host.RunFor(1.0);
    EXPECT_NEAR(FruitsAt(host).front().z, z - 7.5f, 1e-3f);
}

TEST(JungleItems, EachSetOpensWithAQuickFillThenFruitsComeEveryBeatFromAfar) {
    JungleHost host;
    host.Spawner().verticalMovePattern.moves = {PatternMove::UP, PatternMove::DOWN};
    host.Start(JungleConfig(R"("setSides": ["RIGHT"], "setConfigs": [{"target": 10}, {"target": 10}])", 5));
    host.Frames(4);
    // Two fill fruits at 14 and 22, the third frame ends the fill and the fourth brings the
    // first regular one at 30; the fill's second slot of UP brings an enemy at the bottom.
    std::vector<float> depths;
    for (const Vec3& at : FruitsAt(host)) depths.push_back(at.z);
    // At 60 frames a second a speed of 7.5 is 0.125 a frame. The first fruit has moved for three
    // frames and the second for two, so they are expected near 13.625 and 21.75, while the regular
    // one has just come.
    const float moved = 7.5f / 60.0f;
    EXPECT_THAT(depths, ElementsAre(FloatNear(14.0f - 3 * moved, 0.05f), FloatNear(22.0f - 2 * moved, 0.05f),
                                    FloatNear(30.0f, 0.05f)));
    for (const Vec3& at : FruitsAt(host)) {
        EXPECT_FLOAT_EQ(at.x, 4.4f) << "the right side's column";
    }
    const auto enemies = host.engine().FindObjectsOfType<JungleEnemy>();
    // An ASSERT, since the next line indexes the list: a wrong count ends the test before an empty
    // list is read.
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_FLOAT_EQ(enemies[0]->transform().LocalPosition().y, -2.0f) << "under the top fruit";

    // The beat is bracketed: 1.0 s falls short of 1.1 s and the further 0.15 s passes it.
    host.RunFor(1.0);
    EXPECT_EQ(FruitsAt(host).size(), 3u) << "the next one 1.1 s after the first from afar";
    host.RunFor(0.15);
    EXPECT_EQ(FruitsAt(host).size(), 4u);

    // The next set opens with a fresh fill.
    host.RunFor(4.0);
    // More than 5 s have run by now, so the first set is over and the next one waits for this
    // call. Two frames then bring just the two fill fruits, which also shows that none of the
    // first set's remain.
    host.Call(host.Manager(), "startNextSet");
    host.Frames(2);
    EXPECT_EQ(FruitsAt(host).size(), 2u);
}

TEST(JungleItems, SideFruitsComeAtTheSidesWithTheEnemyInTheMiddle) {
    JungleHost host;
    // This mode and orientation draw from the both-axis pattern, so that is the one to replace; a
    // single LEFT makes every slot a side move.
    host.Spawner().bothAxisMovePattern.moves = {PatternMove::LEFT};
    host.Start(JungleConfig(R"("gameMode": "FORCE_PLATORM_AND_SENS", "orientationType": "BOTH")"));
    host.Frames(3);
    for (const Vec3& at : FruitsAt(host)) {
        EXPECT_FLOAT_EQ(at.x, -4.4f);
        EXPECT_FLOAT_EQ(at.y, 2.0f) << "high: the platforms and the sensor steer both axes";
    }
    const auto enemies = host.engine().FindObjectsOfType<JungleEnemy>();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->transform().LocalPosition().x, 0.0f);
    EXPECT_EQ(enemies[0]->transform().LocalPosition().y, 2.0f);
}

// Pauses alone do not complete the opening fill: 8 s into a 10 s set the spawner still reports
// that it is initializing.
TEST(JungleItems, APatternOfOnlyPausesSpawnsNothing) {
    JungleHost host;
    host.Spawner().verticalMovePattern.moves = {PatternMove::PAUSE, PatternMove::PAUSE};
    host.Start(JungleConfig(R"("setConfigs": [{"target": 10}])"));
    host.RunFor(8.0);
    EXPECT_TRUE(FruitsAt(host).empty());
    EXPECT_TRUE(host.engine().FindObjectsOfType<JungleEnemy>().empty());
    EXPECT_TRUE(host.Spawner().initializing());
}

TEST(JungleItems, ALaterMatchWithAShorterPatternStartsItFromItsFirstMove) {
    JungleHost host;
    host.Spawner().bothAxisMovePattern.moves = {PatternMove::UP, PatternMove::LEFT, PatternMove::DOWN,
                                                PatternMove::RIGHT, PatternMove::UP};
    host.Spawner().verticalMovePattern.moves = {PatternMove::DOWN, PatternMove::UP};
    host.Start(JungleConfig(R"("gameMode": "FORCE_PLATFORMS", "orientationType": "BOTH")", 30));
    host.RunFor(10.0);
    // Makes sure the premise holds: the second pattern has two moves, so an index of 2 or more
    // carried over would point past its end.
    ASSERT_GE(host.Spawner().moveIndex(), 2);
    host.Start(JungleConfig(R"("gameMode": "SINGLE_CHANNEL")"));
    EXPECT_EQ(host.Spawner().moveIndex(), 0);
    EXPECT_THAT(host.Spawner().moves(), ElementsAre(PatternMove::DOWN, PatternMove::UP));
    host.RunFor(3.0);
    EXPECT_FALSE(FruitsAt(host).empty());
}

// The match is 60 s long, so at 40 s no set end has emptied the list; it can stay this short only
// by dropping items as they go. One entry more than the scene holds is allowed.
TEST(JungleItems, TheLiveListHoldsOnlyWhatIsStillAbout) {
    JungleHost host;
    host.Start(R"({"durationSec": 60, "difficulty": 10})");
    host.RunFor(40.0);
    const std::size_t about = host.engine().FindObjectsOfType<JungleCollectable>().size() +
                              host.engine().FindObjectsOfType<JungleEnemy>().size();
    EXPECT_GE(host.Spawner().LiveItemCount(), about);
    EXPECT_LE(host.Spawner().LiveItemCount(), about + 1) << "the ones gone are dropped";
}

}  // namespace
}  // namespace ruvo::testing
