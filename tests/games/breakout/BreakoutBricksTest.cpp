// The wall: its layout by difficulty, how it is built and rebuilt, and what a smashed brick sets off.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "games/breakout/BreakoutBricksLayout.h"
#include "tests/games/breakout/BreakoutWorld.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Checks the wall from its layout function up to a brick hit by a moving ball. The layout is
// called on its own; the rest builds a BreakoutWorld, lays bricks with StartWall and reads the
// handler's liveBricks beside the bricks found in the scene. Smash hands a brick the ball's
// contact without running physics, and the listener collects what is announced as text. Take hands
// over that text and empties it, so a call sees just what came since the last one.
TEST(BreakoutBricksLayout, TakesTheWholeDifficultyAndAnythingElseGetsTheSmallWall) {
    struct Case {
        float difficulty;
        int rows, columns;
    };
    // The fraction is dropped before the lookup, so 1.99 is laid out as 1 and 10.9 as 10. A value
    // outside 1 to 10 is not clamped to the nearest level: 11 gets the same 2 × 4 as 0, NaN and
    // the infinities.
    const std::vector<Case> cases = {
        {1.0f, 2, 5}, {2.0f, 2, 6}, {3.0f, 2, 7}, {4.0f, 3, 6}, {5.0f, 3, 7}, {6.0f, 3, 8},
        {7.0f, 4, 7}, {8.0f, 4, 8}, {9.0f, 4, 9}, {10.0f, 5, 10}, {10.9f, 5, 10}, {1.99f, 2, 5},
        {0.5f, 2, 4}, {0.0f, 2, 4}, {-3.0f, 2, 4}, {11.0f, 2, 4}, {kNaN, 2, 4}, {1e30f, 2, 4},
        {kInf, 2, 4}, {-kInf, 2, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetBricksLayout(c.difficulty), BreakoutBricksLayout(c.rows, c.columns)) << c.difficulty;
}

TEST(BreakoutBricksHandler, BuildsTheWallCentredFromStartYDownwardsRowsTakingTheTemplatesInTurn) {
    BreakoutWorld w({.bricks = {BrickTemplate("Red", kRedBrick), BrickTemplate("Blue", kBlueBrick)}});
    // The arena is moved off depth 0 so that a brick placed in world space instead of under the
    // arena would show up in the z check.
    w.arena->transform().SetPosition({0.0f, 0.0f, 2.0f});
    w.StartWall(10.0f);
    const auto& live = w.bricks->liveBricks();
    ASSERT_EQ(live.size(), 50u);
    for (int row = 0; row < 5; ++row) {
        for (int c = 0; c < 10; ++c) {
            const BreakoutBrick& brick = *live[static_cast<std::size_t>(row * 10 + c)];
            const Vec3 at = brick.transform().Position();
            // Ten bricks 1.8 wide span 18, so the row starts 9 left of the centre and the first
            // brick's middle is half a brick further in: column 0 at -8.1, column 9 at 8.1.
            EXPECT_NEAR(at.x, 0.9f - 9.0f + 1.8f * static_cast<float>(c), 1e-4f) << row << ", " << c;
            EXPECT_NEAR(at.y, 4.2f - 0.6f * static_cast<float>(row), 1e-4f) << row << ", " << c;
            EXPECT_FLOAT_EQ(at.z, 2.0f + kBrickZ) << "the template's own depth under the arena";
            EXPECT_EQ(brick.gameObject().Name(), row % 2 == 0 ? "Red" : "Blue") << row;
            EXPECT_EQ(brick.transform().Parent(), &w.arena->transform());
        }
    }
}

TEST(BreakoutBricksHandler, ASecondStartDestroysWhatWasLeftOfTheFirstWall) {
    BreakoutWorld w;
    w.StartWall(10.0f);
    w.StartWall(1.0f);
    EXPECT_EQ(w.bricks->liveBricks().size(), 10u);
    // The handler's list is right at once; the scene is counted only after a frame, when the
    // destroyed bricks are gone from it.
    w.Frames(1);
    EXPECT_EQ(w.Bricks().size(), 10u);
    w.StartWall(1.0f);
    w.Frames(1);
    EXPECT_EQ(w.Bricks().size(), 10u);
}

TEST(BreakoutBricksHandler, RefusesToLayOutBricksWithoutASize) {
    const std::vector<Template> bad[] = {
        {},
        {BrickTemplate("Flat", kRedBrick, {1.8f, 0.0f})},
        {BrickTemplate("NaN", kRedBrick, {kNaN, 0.6f})},
        {BrickTemplate("Huge", kRedBrick, {kInf, 0.6f})},
    };
    for (const auto& templates : bad) {
        BreakoutWorld w({.bricks = templates});
        w.StartWall(5.0f);
        w.Frames(1);
        EXPECT_TRUE(w.bricks->liveBricks().empty());
        EXPECT_TRUE(w.Bricks().empty());
    }
    BreakoutWorld w;
    // The templates are good here, so the start height alone must stop the wall.
    w.bricks->startY = kNaN;
    w.StartWall(5.0f);
    EXPECT_TRUE(w.bricks->liveBricks().empty());
}

/// A smash as the physics reports it: the ball's contact, delivered to the brick.
void Smash(BreakoutWorld& w, BreakoutBrick& brick) { brick.OnCollisionEnter(*w.ballObject); }

TEST(BreakoutBricksHandler, ASmashedBrickIsRemovedAnnouncedAndBurstInItsColour) {
    BreakoutWorld w;
    w.StartWall(1.0f);
    // Difficulty 1 gives 2 rows of 5, so index 5 is the first brick of the second row, which takes
    // the second template.
    BreakoutBrick& blue = *w.bricks->liveBricks()[5];
    // Copied before the smash, because the brick destroys itself during it.
    const Vec3 at = blue.transform().Position();
    Smash(w, blue);
    EXPECT_EQ(w.listener->Take(), (std::vector<std::string>{"smashed Blue"}));
    EXPECT_EQ(w.bricks->liveBricks().size(), 9u);
    EXPECT_FALSE(blue.gameObject().IsAlive()) << "it destroys itself";

    ParticleSystem& fx = *w.effects[0];
    EXPECT_TRUE(fx.gameObject().ActiveSelf());
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_EQ(fx.startColor, kBlueBrick);
    EXPECT_NEAR(fx.transform().Position().x, at.x, 1e-5f);
    EXPECT_NEAR(fx.transform().Position().y, at.y, 1e-5f);
    EXPECT_FLOAT_EQ(fx.transform().Position().z, -1.0f) << "the effect keeps its own depth";
    EXPECT_FALSE(w.effects[1]->gameObject().ActiveSelf());

    w.Frames(120);  // the burst has finished: back in the pool
    EXPECT_FALSE(fx.gameObject().ActiveSelf());
}

TEST(BreakoutBricksHandler, WithEveryEffectBusyTheSmashGoesOnWithoutOne) {
    BreakoutWorld w({.effects = 1});
    w.StartWall(1.0f);
    Smash(w, *w.bricks->liveBricks()[0]);
    // Index 0 is now the next brick: the first smash took its predecessor off the list, and both
    // are in the red row.
    Smash(w, *w.bricks->liveBricks()[0]);
    EXPECT_EQ(w.listener->Take(), (std::vector<std::string>{"smashed Red", "smashed Red"}));
    EXPECT_EQ(w.effects[0]->startColor, kRedBrick);
    EXPECT_EQ(w.bricks->breakEffects().lent().size(), 1u);
}

TEST(BreakoutBricksHandler, TheLastBrickFinishesTheWall) {
    BreakoutWorld w;
    w.StartWall(0.0f);  // 2 × 4
    while (w.bricks->liveBricks().size() > 1) Smash(w, *w.bricks->liveBricks().back());
    // Seven smashes and seven messages: nothing was announced as finished while a brick was left.
    EXPECT_EQ(w.listener->Take().size(), 7u);
    Smash(w, *w.bricks->liveBricks().front());
    EXPECT_EQ(w.listener->Take(), (std::vector<std::string>{"smashed Red", "finished"}));
}

TEST(BreakoutBricksHandler, TheShockWaveRingsOnlyWithoutLowGraphics) {
    for (const bool low : {false, true}) {
        BreakoutWorld w;
        w.StartWall(1.0f, low);
        BreakoutBrick& brick = *w.bricks->liveBricks()[3];
        const Vec3 at = brick.transform().Position();
        Smash(w, brick);
        GameObject& ring = w.shockWave->gameObject();
        EXPECT_EQ(ring.ActiveSelf(), !low) << low;
        if (low) continue;
        EXPECT_EQ(ring.transform().Position(), at);
        EXPECT_TRUE(w.shockWave->IsRunning("ShockWave"));
    }
}

TEST(BreakoutBrick, OnlyTheBallSmashesItAndOnlyOnce) {
    BreakoutWorld w;
    w.StartWall(1.0f);
    BreakoutBrick& brick = *w.bricks->liveBricks()[0];
    GameObject& wall = *w.engine.FindObject("LeftWall");
    brick.OnCollisionEnter(wall);
    EXPECT_FALSE(brick.smashed());
    EXPECT_TRUE(w.listener->Take().empty());
    Smash(w, brick);
    Smash(w, brick);  // a second contact of the same step
    EXPECT_EQ(w.listener->Take(), (std::vector<std::string>{"smashed Red"}));
    EXPECT_EQ(w.bricks->liveBricks().size(), 9u);
}

TEST(BreakoutBrick, TheBallBouncesOffTheBrickItSmashes) {
    BreakoutWorld w({.floor = true});
    w.StartWall(1.0f);
    w.ball->MatchStarted(w.Context());
    w.Frames(60);
    w.ballObject->transform().SetPosition({0.0f, 2.0f, 0.0f});  // under the middle brick of the bottom row
    w.ballBody->SetVelocity({0.0f, 15.0f});
    // Ten steps of 0.02 s at 15 units/s are 3 units of travel: up to the brick and back down,
    // still short of the board.
    w.Steps(10);
    EXPECT_EQ(w.listener->Take(), (std::vector<std::string>{"smashed Blue"}));
    EXPECT_LT(w.ballBody->Velocity().y, -14.9f);
    EXPECT_EQ(w.bricks->liveBricks().size(), 9u);
}

}  // namespace
}  // namespace ruvo::testing
