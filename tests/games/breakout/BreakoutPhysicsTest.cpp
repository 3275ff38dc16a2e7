// Breakout's physics as the game plays it: a ball at 15 units/s that keeps its speed, stays in
// the field, never passes a brick or the board without touching it, and leaves the board's arc
// at an angle that depends on where it landed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/games/breakout/BreakoutWorld.h"

namespace ruvo::testing {
namespace {

float Speed(const Rigidbody2D& body) { return glm::length(body.Velocity()); }

/// A ball flying freely from `at` with `velocity`, as after kick-off.
void Throw(BreakoutWorld& w, Vec2 at, Vec2 velocity) {
    w.ballObject->transform().SetParent(nullptr);
    w.ballObject->transform().SetPosition({at.x, at.y, 0.0f});
    w.ballBody->SetMode(BodyMode::Simulated);
    w.ballBody->SetVelocity(velocity);
}

TEST(BreakoutPhysics, TheBallKeepsItsSpeedAndTheFieldForAMinuteOfBricks) {
    BreakoutWorld w({.floor = true});
    w.StartWall(10.0f);  // 5 × 10 bricks across the whole width
    w.ball->MatchStarted(w.Context());
    float slowest = 100.0f, fastest = 0.0f;
    int inPlay = 0, smashed = 0;
    for (int step = 0; step < 3000; ++step) {
        const bool wasInPlay = w.ball->started();
        w.Steps(1);
        for (const std::string& heard : w.listener->Take()) {
            if (heard.starts_with("smashed")) ++smashed;
            EXPECT_NE(heard, "goal");
        }
        if (w.Bricks().empty()) w.StartWall(10.0f);  // a cleared wall comes back; the ball plays on
        ASSERT_FALSE(wasInPlay && w.ball->kickOffPending()) << "the ball left the field at step " << step;
        if (!w.ball->started()) continue;
        ++inPlay;
        slowest = std::min(slowest, Speed(*w.ballBody));
        fastest = std::max(fastest, Speed(*w.ballBody));
        const Vec2 at = w.BallAt();
        // Inside the side walls, under the top wall and over the floor, give or take Box2D's slop.
        EXPECT_LT(std::fabs(at.x), 9.5f - kBallDiameter / 2.0f + 0.02f) << "step " << step;
        EXPECT_LT(at.y, 5.0f - kBallDiameter / 2.0f + 0.02f) << "step " << step;
        EXPECT_GT(at.y, -4.75f + kBallDiameter / 2.0f - 0.02f) << "step " << step;
    }
    EXPECT_GT(inPlay, 2900);
    EXPECT_GT(smashed, 20);
    // A loop push adds at most 0.5 across the path: sqrt(15² + 1.5²) < 15.08.
    EXPECT_GT(slowest, 15.0f * 0.998f);
    EXPECT_LT(fastest, 15.08f);
}

TEST(BreakoutPhysics, AThinRowOfBricksIsNeverPassed) {
    BreakoutWorld w({.floor = true, .bricks = {}});
    // From wall to wall: the gap a wall of bricks leaves beside each side wall is wider than the
    // ball, and a ball rising along a wall passes the row there without touching it.
    const float width = (kArenaSize.x - 2.0f * kWallThickness) / 10.0f;
    for (int i = 0; i < 10; ++i) {
        GameObject& brick = w.engine.CreateObject(fmt::format("Row{}", i), &w.arena->transform());
        brick.transform().SetPosition({-kArenaSize.x / 2.0f + kWallThickness + width * (static_cast<float>(i) + 0.5f), 3.0f, 0.0f});
        brick.AddComponent<BoxCollider2D>(Vec2(width, 0.05f));
    }
    w.ball->MatchStarted(w.Context());
    w.Steps(55);
    w.ballBody->SetVelocity({9.0f, 12.0f});  // at 15, across the row's joints at many places
    int rowHits = 0;
    for (int step = 0; step < 3000; ++step) {
        w.Steps(1);
        for (const std::string& heard : w.listener->Take()) rowHits += heard.starts_with("hit Row") ? 1 : 0;
        ASSERT_LT(w.BallAt().y, 3.0f - 0.025f - kBallDiameter / 2.0f + 0.02f) << "through the row at step " << step;
    }
    EXPECT_GT(rowHits, 20);
}

TEST(BreakoutPhysics, TheBoardSendsBackEveryBallThatLandsOnIt) {
    struct Case {
        float offset;   // where on the board the ball is aimed, from its centre
        float vx;       // the rest of 15 goes down
        float boardTo;  // the board glides towards this x meanwhile
    };
    const std::vector<Case> cases = {
        {0.0f, 0.0f, 0.0f}, {1.4f, 0.0f, 0.0f}, {-1.4f, 0.0f, 0.0f}, {0.7f, 5.0f, 0.0f},
        {-0.7f, -10.0f, 0.0f}, {0.0f, 14.0f, 0.0f}, {0.0f, 3.0f, 6.0f}, {1.0f, -3.0f, -6.0f},
    };
    for (const Case& c : cases) {
        BreakoutWorld w;
        w.player->targetX = c.boardTo;
        const float vy = -std::sqrt(15.0f * 15.0f - c.vx * c.vx);
        // Thrown from 1.5 above the board, landing after 1.5 / |vy| seconds at the offset from
        // where the board will be then: it covers 0.3 of its way left every fixed step.
        const float flight = 1.5f / -vy;
        const float boardThen = c.boardTo * (1.0f - std::pow(0.7f, flight / 0.02f));
        Throw(w, {boardThen + c.offset - c.vx * flight, kBoardY + 1.5f}, {c.vx, vy});
        float lowest = 100.0f;
        for (int step = 0; step < 12; ++step) {  // down, and back up before the top wall
            w.Steps(1);
            lowest = std::min(lowest, w.BallAt().y);
        }
        EXPECT_GT(w.ballBody->Velocity().y, 0.0f) << c.offset << ", " << c.vx;
        EXPECT_GT(lowest, kBoardY + kBoardSize.y / 2.0f - 0.2f) << c.offset << ", " << c.vx;
        EXPECT_NEAR(Speed(*w.ballBody), 15.0f, 0.01f) << c.offset << ", " << c.vx;
        EXPECT_EQ(w.listener->hitsOnBoard, 1) << c.offset << ", " << c.vx;
    }
}

TEST(BreakoutPhysics, TheArcSendsOffCentreBallsOutwards) {
    std::vector<float> leaving;
    for (const float offset : {-1.2f, -0.6f, 0.0f, 0.6f, 1.2f}) {
        BreakoutWorld w;
        Throw(w, {offset, kBoardY + 1.5f}, {0.0f, -15.0f});
        w.Steps(20);
        leaving.push_back(w.ballBody->Velocity().x);
        EXPECT_NEAR(Speed(*w.ballBody), 15.0f, 0.01f) << offset;
    }
    EXPECT_LT(leaving[0], leaving[1]);
    EXPECT_LT(leaving[1], -0.5f);
    EXPECT_NEAR(leaving[2], 0.0f, 1e-3f);
    EXPECT_GT(leaving[3], 0.5f);
    EXPECT_GT(leaving[4], leaving[3]);
    EXPECT_NEAR(leaving[0], -leaving[4], 1e-3f);
}

TEST(BreakoutPhysics, ABallPassingBesideTheBoardFallsToTheGoal) {
    BreakoutWorld w;
    w.ball->MatchStarted(w.Context());
    w.Steps(51);  // in play
    Throw(w, {1.5f + kBallDiameter / 2.0f + 0.1f, kBoardY + 1.0f}, {0.0f, -15.0f});
    w.Steps(20);
    EXPECT_EQ(w.listener->Take(), (std::vector<std::string>{"goal"}));
    EXPECT_EQ(w.listener->hitsOnBoard, 0);
}

TEST(BreakoutPhysics, ABallPassingBesideTheBoardAtEitherSideWallFallsToTheGoal) {
    for (const float side : {-1.0f, 1.0f}) {
        BreakoutWorld w;
        w.player->Initialize({.arena = *w.arena});
        w.player->targetX = w.player->GetPlayerNewX(-side);  // as far as the board goes, against the wall
        w.ball->MatchStarted(w.Context());
        w.Steps(80);  // in play, the board at the side
        ASSERT_GT(side * w.board->transform().Position().x, 8.5f);
        EXPECT_EQ(w.player->bodiesInZone(), 0u) << "the side wall reaching into the zone is no ball";
        EXPECT_FALSE(w.player->circleCollider()->Enabled());
        const float inside = w.board->transform().Position().x - side * (1.5f + kBallDiameter / 2.0f + 0.1f);
        w.listener->Take();
        Throw(w, {inside, kBoardY + 1.0f}, {0.0f, -15.0f});
        w.Steps(20);
        EXPECT_EQ(w.listener->Take(), (std::vector<std::string>{"goal"})) << side;
        EXPECT_EQ(w.listener->hitsOnBoard, 0) << side;
    }
}

TEST(BreakoutPhysics, ABallSqueezedBetweenTheBoardsEndAndEitherWallGetsItsSpeedBack) {
    for (const float side : {-1.0f, 1.0f}) {
        BreakoutWorld w({.bricks = {}});
        w.player->Initialize({.arena = *w.arena});
        w.ball->MatchStarted(w.Context());
        w.Steps(51);  // in play
        // The board glides to the wall, closing the gap beside its end on a flat ball in it.
        w.board->transform().SetLocalPosition({side * 7.6f, kBoardY, 0.0f});
        w.player->targetX = w.player->GetPlayerNewX(-side);
        Throw(w, {side * 9.2f, kBoardY}, {side * 15.0f, 0.0f});
        int slowSteps = 0, slowRun = 0, longestSlowRun = 0;
        for (int step = 0; step < 100 && w.ball->started(); ++step) {
            w.Steps(1);
            const bool slow = Speed(*w.ballBody) < 15.0f * 0.99f;
            slowSteps += slow ? 1 : 0;
            slowRun = slow ? slowRun + 1 : 0;
            longestSlowRun = std::max(longestSlowRun, slowRun);
        }
        EXPECT_GE(slowSteps, 1) << side << ": the squeeze took the speed";
        EXPECT_EQ(longestSlowRun, 1) << side << ": the next step gives it back";
    }
}

}  // namespace
}  // namespace ruvo::testing
