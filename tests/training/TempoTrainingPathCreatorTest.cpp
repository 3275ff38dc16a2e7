// The band's arithmetic: its levels per phase, the repetitions of a set and the line it draws.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "host/records/Constants.h"
#include "input/Arena.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "presentation/scenery/MovingEndlessBackground.h"
#include "tests/support/MatchFixture.h"
#include "training/BandSpline.h"
#include "training/TempoTrainingPathCreator.h"

namespace ruvo {
namespace {

using Creator = TempoTrainingPathCreator;

// Tests the tempo band from its arithmetic up to its drawing. The level and repetition sums are
// static functions fed from tables; the set-up test then builds a band in a running match, and the
// last test draws a hand-made BandSpline with no engine at all. A band rises, holds, falls and
// pauses between a low and a high level, and a downward move negates both.
TEST(TempoTrainingPathCreator, PhaseLevelsRiseHoldFallAndPauseAndMirrorForADownwardMove) {
    const PathBounds bounds{0.0f, -6.0f};
    const struct {
        int phase;
        bool upsideDown;
        float start, end;
    } cases[] = {
        {1, false, -6, 0}, {2, false, 0, 0}, {3, false, 0, -6}, {4, false, -6, -6},
        {7, false, -6, -6},  // no phase: stays low
        {1, true, 6, 0},   {2, true, 0, 0},  {3, true, 0, 6},   {4, true, 6, 6},
    };
    for (const auto& c : cases) {
        // With bounds given, the height of 11 plays no part: 11 × 0.65 / 2 would be 3.575, not 6
        // or 0.
        const TempoTrainingPhaseStartEndY level = Creator::GetPhaseStartEndPosY(c.phase, 11.0f, bounds, c.upsideDown);
        EXPECT_EQ(level.start, c.start) << "phase " << c.phase << (c.upsideDown ? " down" : "");
        EXPECT_EQ(level.end, c.end) << "phase " << c.phase << (c.upsideDown ? " down" : "");
    }
    const TempoTrainingPhaseStartEndY unbounded = Creator::GetPhaseStartEndPosY(1, 20.0f, std::nullopt, false);
    EXPECT_FLOAT_EQ(unbounded.start, -6.5f) << "without bounds: ±H × 0.65 / 2";
    EXPECT_FLOAT_EQ(unbounded.end, 6.5f);
}

TEST(TempoTrainingPathCreator, RepetitionsAreWholeCyclesSaturatedAndNoneForACycleThatIsNotPositive) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        double duration, cycle;
        int reps;
    } cases[] = {{52, 5, 10}, {4, 5, 0}, {30, 0, 0}, {30, -5, 0}, {1e30, 5, kMax}, {-10, 5, 0},
                 {30, std::numeric_limits<double>::quiet_NaN(), 0}};
    // 52 / 5 is 10.4, so 10 whole cycles; 1e30 / 5 is far beyond an int and must be capped before
    // the cast, since converting such a double is undefined.
    for (const auto& c : cases) EXPECT_EQ(Creator::RepetitionsIn(c.duration, c.cycle), c.reps) << c.duration << " / " << c.cycle;
}

// A configuration that fixes the direction of travel.
struct DirectedConfig : testing::TestConfig, MoveDirectionSupport {
    bool up = true;
    bool IsMoveDirectionUp() const override { return up; }
};

struct DirectedMatch : GameMatch {
    DirectedMatch() : GameMatch(std::make_shared<const DirectedConfig>()) {}
};

TEST(TempoTrainingPathCreator, EachSetUpTakesTheDirectionOfItsOwnConfiguration) {
    testing::MatchFixtureOf<DirectedMatch, testing::TestHandler> f;
    Arena& arena = f.engine.CreateObject("Arena").AddComponent<Arena>();
    arena.size = {20.0f, 11.0f};
    GameObject& object = f.engine.CreateObject("Band");
    object.AddComponent<LineRenderer>();
    object.AddComponent<EdgeCollider2D>();
    object.AddComponent<MovingEndlessBackground>();
    Creator& band = object.AddComponent<Creator>();
    // The same band is set up down, up and down again, so a direction left over from the previous
    // set would show at either change.
    for (const bool up : {false, true, false}) {
        auto config = std::make_shared<DirectedConfig>();
        config->up = up;
        config->tempoTrainingConfig = {1, 2, 1, 1};
        config->setConfigs = {{20.0f, 0.12f}};
        // Must come before the path is made: the creator is given the match, not the
        // configuration.
        f.match.StartMatch(config);
        band.CreateTempoTrainingPath(f.match, arena, -2.0f, PathBounds{0.0f, -6.0f});
        // Still 5 on the later passes, so a new set replaces the old points rather than adding to
        // them; the assert also guards the read of point 0.
        ASSERT_EQ(band.spline().Count(), 5u);
        EXPECT_EQ(band.spline().Point(0).at, Vec2(-2.0f, up ? -6.0f : 6.0f)) << (up ? "up" : "down");
    }
}

TEST(BandSpline, DrawsLevelSpansCutToTheWindowAndEasesBetweenLevels) {
    BandSpline spline;
    spline.Append({-2, -6}, 0.6f);
    spline.Append({2, 0}, 0.6f);
    spline.Append({1000, 0}, 0.6f);
    const std::vector<Vec2> line = spline.Polyline(-10.0f, 50.0f, 1000);
    // The eased rise takes kCurveSamples + 1 points, both ends included, and the level hold adds
    // only its cut end at x = 50.
    ASSERT_EQ(line.size(), BandSpline::kCurveSamples + 2u);
    EXPECT_EQ(line.front(), Vec2(-2, -6));
    EXPECT_EQ(line[BandSpline::kCurveSamples], Vec2(2, 0));
    EXPECT_EQ(line.back(), Vec2(50, 0)) << "the long hold ends at the window";
    // Equal heights pass because the hold is level; an ease that overshot 0 and came back would
    // fail here.
    for (std::size_t i = 1; i < line.size(); ++i) EXPECT_GE(line[i].y, line[i - 1].y) << "rising only";
    EXPECT_LE(spline.Polyline(-10.0f, 50.0f, 4).size(), 4u) << "thinned to the renderer's limit";
    EXPECT_TRUE(spline.Polyline(2000.0f, 3000.0f, 100).empty()) << "nothing beyond the band";
}

}  // namespace
}  // namespace ruvo
