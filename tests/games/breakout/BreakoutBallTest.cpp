// The ball: resting on the board and riding along, the kick-off, the goal, the escape, the loop
// pushes and which contacts it reports.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/games/breakout/BreakoutWorld.h"

namespace ruvo::testing {
namespace {

/// Where the ball rests: on top of the board's picture.
constexpr float kRestY = kBoardY + kBoardSize.y / 2.0f + kBallDiameter / 2.0f;

// Frames and Steps run on different clocks: 60 Frames make the second of rest, while a Step is
// 0.02 s, as 10 of them at speed 15 give the 3 units expected below.
TEST(BreakoutBall, RestsASecondOnTheBoardRidingAlongThenFliesStraightUpAt15) {
    BreakoutWorld w;
    w.ball->MatchStarted(w.Context());
    EXPECT_FALSE(w.ball->started());
    EXPECT_TRUE(w.ball->kickOffPending());
    // Being the board's child is what carries the resting ball along. The kick-off has to undo it,
    // or the board would go on dragging the ball in flight.
    EXPECT_EQ(w.ballObject->transform().Parent(), &w.board->transform());
    EXPECT_NEAR(w.BallAt().y, kRestY, 1e-5f);
    EXPECT_FLOAT_EQ(w.ballObject->transform().Position().z, -0.5f) << "its own depth is kept";

    w.player->targetX = 4.0f;
    // One frame short of the second, so the ball must still be resting, while the board has had
    // time to come close to 4.
    w.Frames(59);
    EXPECT_FALSE(w.ball->started());
    EXPECT_NEAR(w.BallAt().x, w.board->transform().Position().x, 1e-5f) << "it rides along";
    EXPECT_GT(w.BallAt().x, 3.9f);
    EXPECT_NEAR(w.BallAt().y, kRestY, 1e-5f);
    EXPECT_EQ(w.ballBody->Velocity(), Vec2(0.0f, 0.0f));

    w.Frames(1);  // 1 s: kick-off
    EXPECT_TRUE(w.ball->started());
    EXPECT_TRUE(w.ball->collisionEventsEnabled());
    EXPECT_EQ(w.ballObject->transform().Parent(), &w.arena->transform()) << "back under its parent";
    EXPECT_EQ(w.ballBody->Velocity(), Vec2(0.0f, 15.0f));
    EXPECT_TRUE(w.ballBody->IsSimulated());
    const Vec2 kicked = w.BallAt();
    w.Steps(10);
    EXPECT_NEAR(w.BallAt().y, kicked.y + 3.0f, 0.05f) << "no gravity on the ball";
    EXPECT_TRUE(w.listener->Take().empty()) << "leaving the board is no contact";
    EXPECT_EQ(w.listener->hitsOnBoard, 0);
}

// Forty frames on either side of the new ball make 80, past the 60 at which the first kick-off was
// due, so a timer left running would show. The new kick-off comes at 40 + 20.
TEST(BreakoutBall, ANewBallOrAStopCancelsThePendingKickOff) {
    BreakoutWorld w;
    w.ball->MatchStarted(w.Context());
    w.Frames(40);
    w.ball->StartNewBall();
    w.Frames(40);
    EXPECT_FALSE(w.ball->started()) << "the second second began with the new ball";
    w.Frames(20);
    EXPECT_TRUE(w.ball->started());

    // The ball is in flight here: StartNewBall arms another kick-off, and StopBall has to cancel
    // it before its second is over.
    w.ball->StartNewBall();
    w.ball->StopBall();
    w.Frames(120);
    EXPECT_FALSE(w.ball->started());
    EXPECT_FALSE(w.ball->kickOffPending());
}

TEST(BreakoutBall, FallingToTheGoalLineStopsItAndSaysSo) {
    BreakoutWorld w;
    w.ball->MatchStarted(w.Context());
    w.Frames(60);
    // At 15 downwards a step covers 0.3, so two steps would take the ball from -5.2 to -5.8, past
    // the goal line.
    w.ballObject->transform().SetPosition({5.0f, -5.2f, 0.0f});
    w.ballBody->SetVelocity({1.0f, -15.0f});
    w.Steps(2);
    EXPECT_EQ(w.listener->Take(), (std::vector<std::string>{"goal"}));
    EXPECT_FALSE(w.ball->started());
    EXPECT_EQ(w.ballBody->Velocity(), Vec2(0.0f, 0.0f));
    w.Frames(120);
    EXPECT_TRUE(w.listener->Take().empty()) << "a stopped ball is lost once";
}

// Without walls nothing but the ball's own check can bring it back. An escape costs no goal: the
// ball returns to the board with a new kick-off pending.
TEST(BreakoutBall, LeavingTheLegalRectangleByAnySideButTheGoalPutsItBackOnTheBoard) {
    for (const Vec2 out : {Vec2(10.6f, 0.0f), Vec2(-10.6f, 0.0f), Vec2(0.0f, 6.3f), Vec2(0.0f, -6.3f)}) {
        BreakoutWorld w({.walls = false});
        // The usual goal line lies above -6.3, so the bottom case would end as a goal; at -7 the
        // line is out of the way.
        w.ball->goalPositionY = {0.0f, -7.0f};  // the bottom side is checked on its own
        w.ball->MatchStarted(w.Context());
        // The ball has to be in play first, or finding it not started afterwards would prove
        // nothing.
        w.Frames(60);
        w.ballObject->transform().SetPosition({out.x, out.y, 0.0f});
        w.Steps(1);
        EXPECT_FALSE(w.ball->started()) << out.x << ", " << out.y;
        EXPECT_TRUE(w.ball->kickOffPending()) << out.x << ", " << out.y;
        EXPECT_NEAR(w.BallAt().y, kRestY, 1e-5f) << out.x << ", " << out.y;
        EXPECT_TRUE(w.listener->Take().empty()) << "no goal for an escape";
    }
}

/// A kick-off slower than every speed the loop tests give, so that no speed is made good there.
constexpr float kSlowKickOff = 0.5f;

// A vertical speed below 1 gains 0.5 in its own direction, so 0.9 becomes 1.4; otherwise a
// sideways speed below 0.15 gains 0.15 likewise. Exactly 1 or 0.15 is left alone, and a step
// applies one rule at most.
TEST(BreakoutBall, NearlyFlatOrUprightPathsArePushedEveryStep) {
    struct Case {
        Vec2 velocity, push;
    };
    const std::vector<Case> cases = {
        {{14.0f, 0.0f}, {0.0f, -0.5f}},  // no vertical speed: pushed down
        {{14.0f, 0.9f}, {0.0f, 0.5f}},
        {{-14.0f, -0.5f}, {0.0f, -0.5f}},
        {{0.0f, 14.0f}, {-0.15f, 0.0f}},  // no sideways speed: pushed left
        {{0.1f, -14.0f}, {0.15f, 0.0f}},
        {{-0.1f, 14.0f}, {-0.15f, 0.0f}},
        {{0.1f, 0.5f}, {0.0f, 0.5f}},     // both: the vertical rule goes first
        {{0.15f, 14.0f}, {0.0f, 0.0f}},
        {{3.0f, -1.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        BreakoutWorld w({.walls = false});
        // Set before the kick-off, which uses it. The slowest case, (0.1, 0.5), has a speed of
        // about 0.51, just above this one.
        w.ball->initialForce = kSlowKickOff;
        w.ball->MatchStarted(w.Context());
        w.Frames(60);
        w.ballObject->transform().SetPosition({0.0f, 0.0f, 0.0f});
        w.ballBody->SetVelocity(c.velocity);
        // A single step, because a second could push again and blur the amount.
        w.Steps(1);
        const Vec2 v = w.ballBody->Velocity();
        EXPECT_NEAR(v.x, c.velocity.x + c.push.x, 1e-5f) << c.velocity.x << ", " << c.velocity.y;
        EXPECT_NEAR(v.y, c.velocity.y + c.push.y, 1e-5f) << c.velocity.x << ", " << c.velocity.y;
    }
}

// The speed goes 0.2, 0.7, 1.2 and then stays, being past the limit of 1; pushed in all five steps
// it would reach 2.7.
TEST(BreakoutBall, AFlatPathIsPushedUntilItsVerticalSpeedReachesOne) {
    BreakoutWorld w({.walls = false});
    w.ball->initialForce = kSlowKickOff;
    w.ball->MatchStarted(w.Context());
    w.Frames(60);
    // Five steps at 14 cover 1.4 units, so from -8 the ball stays well inside the legal rectangle.
    w.ballObject->transform().SetPosition({-8.0f, 0.0f, 0.0f});
    w.ballBody->SetVelocity({14.0f, 0.2f});
    w.Steps(5);
    EXPECT_NEAR(w.ballBody->Velocity().y, 1.2f, 1e-5f) << "pushed twice, then left alone";
    EXPECT_NEAR(w.ballBody->Velocity().x, 14.0f, 1e-5f);
}

// Bricks reach the listener as "smashed" and other colliders as "hit" with their name, so the two
// kinds can be told apart in what Take returns.
TEST(BreakoutBall, ReportsContactsWithAnythingButBricksOnlyWhileInPlay) {
    BreakoutWorld w({.floor = true});
    w.StartWall(1.0f);
    w.ball->MatchStarted(w.Context());
    w.Frames(30);
    EXPECT_TRUE(w.listener->Take().empty()) << "nothing while resting";

    w.Frames(30);
    // Moved close to the left wall, which it nears by 0.12 a step, so that ten steps are enough
    // for one bounce and no second contact.
    w.ballObject->transform().SetPosition({-9.0f, 0.0f, 0.0f});
    w.ballBody->SetVelocity({-6.0f, 13.0f});
    w.Steps(10);
    EXPECT_EQ(w.listener->Take(), (std::vector<std::string>{"hit LeftWall"}));

    w.ballObject->transform().SetPosition({0.0f, 2.0f, 0.0f});
    // The 0.3 sideways is above the 0.15 limit, so no loop push bends the way up to the bricks.
    w.ballBody->SetVelocity({0.3f, 15.0f});
    w.Steps(15);
    const std::vector<std::string> heard = w.listener->Take();
    // An ASSERT, as front() on an empty vector is undefined.
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard.front().starts_with("smashed")) << "a brick is no collider contact";
    for (const std::string& h : heard) EXPECT_FALSE(h.starts_with("hit Red")) << h;
}

// The board comes with the context of MatchStarted, so a new ball before that has nothing to rest
// on and stays under the arena.
TEST(BreakoutBall, WithoutABoardItStaysStopped) {
    BreakoutWorld w;
    w.ball->StartNewBall();
    EXPECT_FALSE(w.ball->kickOffPending());
    w.Frames(120);
    EXPECT_FALSE(w.ball->started());
    EXPECT_EQ(w.ballObject->transform().Parent(), &w.arena->transform());

    // The ball is the board's child until the kick-off, so the board may go only after it.
    w.ball->MatchStarted(w.Context());
    w.Frames(60);  // in play, no longer on the board
    w.engine.Destroy(*w.board);
    w.Frames(1);
    // The ball is flying at this point: even with no board to return to, it has to be stopped.
    w.ball->StartNewBall();
    EXPECT_FALSE(w.ball->kickOffPending()) << "the board is gone";
    EXPECT_FALSE(w.ball->started());
    EXPECT_EQ(w.ballBody->Velocity(), Vec2(0.0f, 0.0f));
}

}  // namespace
}  // namespace ruvo::testing
