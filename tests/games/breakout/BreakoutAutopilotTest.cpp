// The Breakout autopilot: its plan on sketched courts (where it meets a falling ball, how it
// aims, what it makes of bad numbers), then the real game played by it through the module.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "games/breakout/BreakoutAutopilot.h"
#include "tests/games/breakout/BreakoutHost.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

using ruvo::testing::kInf;
using ruvo::testing::kNaN;

// The Breakout scene's court: walls' inner faces at ±9.5, the board 3 wide at y -4.4 with its
// top at -4.175 and its edge arc (radius about 7.6, topping out just under the top), a ball of
// radius 0.225.
BreakoutCourt Court() {
    BreakoutCourt c;
    c.ballRadius = 0.225f;
    c.board = {0.0f, -4.4f};
    c.boardTop = -4.175f;
    c.boardHalfWidth = 1.5f;
    c.edgeRadius = (1.5f * 1.5f + 0.15f * 0.15f) / 0.3f;
    c.edgeCentre = {0.0f, 0.225f - 0.02f - c.edgeRadius};
    c.left = -9.5f;
    c.right = 9.5f;
    c.reach = 8.575f;
    c.inPlay = true;
    return c;
}

BreakoutCourt Falling(Vec2 at, Vec2 velocity) {
    BreakoutCourt c = Court();
    c.ball = at;
    c.velocity = velocity;
    return c;
}

// Where a ball leaving the board at `x` with `velocity` (after bouncing off the arc of a board at
// `boardX`) is when it reaches the height `y`.
float ArrivesAt(const BreakoutCourt& c, float boardX, float x, Vec2 velocity, float y) {
    const float contactY = c.boardTop + c.ballRadius;
    const Vec2 centre{boardX + c.edgeCentre.x, c.board.y + c.edgeCentre.y};
    const Vec2 n = glm::normalize(Vec2{x, contactY} - centre);
    const Vec2 out = velocity - 2.0f * glm::dot(velocity, n) * n;
    return FoldBetween(x, out.x * (y - contactY) / out.y, c.left + c.ballRadius, c.right - c.ballRadius);
}

TEST(BreakoutFold, ReflectsOffEachWallAndRepeatsEveryTwoWidths) {
    const struct {
        float x, dx, expected;
    } cases[] = {
        {0.0f, 3.0f, 3.0f},    {0.0f, 12.0f, 8.0f},  // 12 is 2 past the right wall
        {0.0f, -13.0f, -7.0f}, {0.0f, 40.0f, 0.0f},  // two widths: back where it started
        {9.0f, 1.0f, 10.0f},   {2.0f, 0.0f, 2.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(FoldBetween(c.x, c.dx, -10.0f, 10.0f), c.expected, 1e-4f) << c.x << " + " << c.dx;
    EXPECT_TRUE(std::isnan(FoldBetween(kNaN, 1.0f, -10.0f, 10.0f))) << "a place that is not a number stays one";
    EXPECT_EQ(FoldBetween(3.0f, kInf, -10.0f, 10.0f), 3.0f) << "no end: where it is";
    EXPECT_EQ(FoldBetween(30.0f, kInf, -10.0f, 10.0f), 10.0f) << "clamped into the court";
    EXPECT_EQ(FoldBetween(3.0f, 1.0f, 5.0f, 5.0f), 5.0f) << "a court of no width";
}

TEST(BreakoutPlan, StandsUnderTheLowestBrickNearestTheBoardWhileTheBallRests) {
    BreakoutCourt c = Court();
    c.inPlay = false;
    c.board.x = 2.0f;
    const std::vector<Vec2> bricks{{-3.6f, 3.6f}, {1.8f, 4.2f}, {3.6f, 3.6f}, {-1.8f, 3.6f}};
    EXPECT_FLOAT_EQ(PlanBreakoutX(c, bricks), 3.6f) << "the lower row, nearest to x = 2";
    c.inPlay = true;
    c.ball = {-5.0f, 0.0f};
    c.velocity = {3.0f, 14.0f};
    EXPECT_FLOAT_EQ(PlanBreakoutX(c, bricks), -5.0f) << "a rising ball is followed";
}

TEST(BreakoutPlan, MeetsAFallingBallWhereItCrossesTheBoardsLineAfterTheWall) {
    // From (7, 0) falling at 45°: it would cross 4 units to the right, at 11, which the right
    // wall folds back to 7.55.
    const BreakoutCourt c = Falling({7.0f, -0.175f}, {10.0f, -10.0f});
    const float crossing = FoldBetween(7.0f, 3.775f, -9.5f + 0.225f, 9.5f - 0.225f);
    const float at = PlanBreakoutX(c, {});
    EXPECT_NEAR(at, crossing, 1e-4f) << "no bricks left: the middle of the board";
    EXPECT_LT(at, 9.275f);
}

TEST(BreakoutPlan, AimsOffCentreSoTheBounceLeadsTowardsTheTargetBrick) {
    const Vec2 fall{-0.2f, -15.0f};
    const BreakoutCourt c = Falling({0.0f, 0.0f}, fall);
    const float crossing = -0.2f * (0.0f - (-4.175f + 0.225f)) / 15.0f;
    for (const float target : {-3.0f, 3.0f}) {
        SCOPED_TRACE(target);
        const std::vector<Vec2> bricks{{target, 3.6f}};
        const float boardX = PlanBreakoutX(c, bricks);
        const float offset = crossing - boardX;
        EXPECT_LE(std::fabs(offset), 0.6f * 1.5f + 1e-3f) << "the ball lands on the board";
        EXPECT_GT(offset * target, 0.0f) << "hit on the side towards the brick";
        const float unaimed = std::fabs(ArrivesAt(c, crossing, crossing, fall, 3.6f) - target);
        EXPECT_LT(std::fabs(ArrivesAt(c, boardX, crossing, fall, 3.6f) - target), unaimed) << "closer than a centred hit";
    }
}

TEST(BreakoutPlan, StaysWithinTheReachAndANumberWhateverItIsGiven) {
    const std::vector<Vec2> bricks{{2.0f, 3.6f}, {kNaN, 1.0f}, {kInf, kInf}};
    struct Case {
        const char* what;
        BreakoutCourt court;
    };
    std::vector<Case> cases;
    const auto with = [&](const char* what, auto change) {
        BreakoutCourt c = Falling({1.0f, 0.0f}, {2.0f, -14.0f});
        change(c);
        cases.push_back({what, c});
    };
    with("a ball that is not a number", [](BreakoutCourt& c) { c.ball.x = kNaN; });
    with("an endless velocity", [](BreakoutCourt& c) { c.velocity = {kInf, -kInf}; });
    with("a huge velocity", [](BreakoutCourt& c) { c.velocity = {1e30f, -1e-30f}; });
    with("walls that are not numbers", [](BreakoutCourt& c) { c.left = kNaN; });
    with("walls the wrong way round", [](BreakoutCourt& c) { std::swap(c.left, c.right); });
    with("no edge collider", [](BreakoutCourt& c) { c.edgeRadius = 0.0f; });
    with("a ball far outside", [](BreakoutCourt& c) { c.ball = {1e30f, 1e30f}; });
    for (const Case& c : cases) {
        const float at = PlanBreakoutX(c.court, bricks);
        EXPECT_TRUE(std::isfinite(at)) << c.what;
        EXPECT_LE(std::fabs(at), c.court.reach) << c.what;
    }
    for (const float reach : {0.0f, -3.0f, kNaN, kInf}) {
        BreakoutCourt c = Court();
        c.reach = reach;
        EXPECT_EQ(PlanBreakoutX(c, bricks), 0.0f) << reach;
    }
}

// ---- The game played by the autopilot --------------------------------------------------------

// Measured: the wall of difficulty 1 goes in about 14 s with no ball lost, that of difficulty 10
// (50 bricks) in about a minute.
TEST(BreakoutAutopilot, ClearsTheWallLosingFewBallsAndTheMatchEndsByItself) {
    const struct {
        int difficulty, bricks;
        double within;
    } cases[] = {{1, 10, 60.0}, {10, 50, 240.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        testing::BreakoutHost host(5489u);
        ASSERT_TRUE(host.Start(fmt::format(R"({{"difficulty":{}}})", c.difficulty)).Ok());
        host.Autopilot(c.within, /*untilEnd=*/true);
        const nlohmann::json stats = host.Report();
        ASSERT_TRUE(stats.is_object()) << "the match ended within " << c.within << " s";
        EXPECT_EQ(stats["bricksSmashed"], c.bricks);
        EXPECT_LE(stats["GoalsReceived"], 2);
        EXPECT_GT(host.AutopilotCallsAt().size(), 10u);
    }
}

}  // namespace
}  // namespace ruvo
