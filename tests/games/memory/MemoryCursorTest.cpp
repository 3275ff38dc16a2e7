// The Memory cursor: where the platforms' forces send it, its glide, and its hover gauge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/memory/MemoryAudioController.h"
#include "games/memory/MemoryMatch.h"
#include "games/memory/MemoryStatsHandler.h"
#include "tests/games/memory/MemoryWorld.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

using testing::Cursor;
using testing::kInf;
using testing::kNaN;

/// The cursor over a 20 × 11 arena, taking input.
struct CursorFixture {
    // Members are built in the order they are declared, so the engine comes first: the arena, the
    // cursor and the match object are all created in it.
    Engine engine;
    // Built by a lambda run on the spot, so that the arena already has its size when the cursor
    // below is constructed from it.
    Arena& arena = [this]() -> Arena& {
        Arena& a = engine.CreateObject("Arena").AddComponent<Arena>();
        a.size = testing::kArenaSize;
        return a;
    }();
    Cursor cursor{engine, arena};
    MemoryPlayerController& player = *cursor.player;
    GameObject& matchObject = engine.CreateObject("Match");
    MemoryStatsHandler& stats = matchObject.AddComponent<MemoryStatsHandler>();
    MemoryMatch& match = matchObject.AddComponent<MemoryMatch>();

    // The sensor reaches the player through the match's config, so the match is given its stats
    // handler and started before the player is initialised with it. Without a sensor the config's
    // type stays empty.
    explicit CursorFixture(OptionalText sensor = std::nullopt) {
        auto config = std::make_shared<MemoryGameConfig>();
        config->platformSensorType = std::move(sensor);
        match.SetStatsHandler(stats);
        match.StartMatch(config);
        player.Initialize(GameContext<MemoryTypes>({.match = match,
                                                     .player = player,
                                                     .arena = arena,
                                                     .ui = matchObject.AddComponent<UIHelper>(),
                                                     .audio = matchObject.AddComponent<MemoryAudioController>()}));
        // Without this the player ignores forces and every target would stay where it was.
        player.acceptInputs = true;
    }
    Vec2 Target() const { return {player.targetX, player.targetY}; }
};

TEST(MemoryCursor, ForcesSetTheTargetOnBothAxes) {
    struct Case {
        const char* sensor;  // nullptr: none
        // In the order first, second, up, down.
        PlatformForces forces;
        Vec2 target;
    };
    // W/2 = 10, H/2 = 5.5. Sideways: (first - second) / (first + second), mirrored; up/down:
    // (up - down) / ((up + down) × r), r = 0.5 for plates (and none), 0.3 for prisms.
    const std::vector<Case> cases = {
        {nullptr, {30.0f, 10.0f, 0.0f, 0.0f}, {-5.0f, 0.0f}},  // more on the left moves left
        {nullptr, {10.0f, 30.0f, 0.0f, 0.0f}, {5.0f, 0.0f}},
        {nullptr, {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
        {"PLATES", {0.0f, 0.0f, 60.0f, 40.0f}, {0.0f, 2.2f}},  // 20 / 50
        {"PLATES", {0.0f, 0.0f, 40.0f, 60.0f}, {0.0f, -2.2f}},
        {"PLATES_XL", {0.0f, 0.0f, 60.0f, 40.0f}, {0.0f, 2.2f}},
        {nullptr, {0.0f, 0.0f, 60.0f, 40.0f}, {0.0f, 2.2f}},
        {"PRISMS", {0.0f, 0.0f, 60.0f, 40.0f}, {0.0f, 5.5f * 20.0f / 30.0f}},
        {"PRISMS_XL", {0.0f, 0.0f, 55.0f, 45.0f}, {0.0f, 5.5f * 10.0f / 30.0f}},
        {"PLATES", {0.0f, 0.0f, 75.0f, 25.0f}, {0.0f, 5.5f}},  // full deflection at 75 : 25
        {"PLATES", {0.0f, 0.0f, 90.0f, 10.0f}, {0.0f, 5.5f}},  // beyond: clamped
        {"PRISMS", {0.0f, 0.0f, 10.0f, 90.0f}, {0.0f, -5.5f}},
        {nullptr, {100.0f, 0.0f, 100.0f, 0.0f}, {-10.0f, 5.5f}},
        {nullptr, {-5.0f, 10.0f, 0.0f, 0.0f}, {10.0f, 0.0f}},  // a negative channel: clamped
        {nullptr, {20.0f, 20.0f, 30.0f, 20.0f}, {0.0f, 2.2f}},  // both axes at once
    };
    // A fresh fixture for each case, since the sensor is fixed when the match starts and no target
    // may carry over from the case before. Worked through for 60 : 40 up and down: plates give 20
    // / (100 × 0.5) = 0.4 of 5.5, so 2.2; prisms give 20 / (100 × 0.3) = 0.67 of it, so about
    // 3.67.
    for (const Case& c : cases) {
        CursorFixture f(c.sensor ? OptionalText(c.sensor) : std::nullopt);
        // The target is set within the call, so no frame has to run; only the glide needs frames.
        f.player.MoveByPlatformForces(c.forces);
        EXPECT_NEAR(f.player.targetX, c.target.x, 1e-5f) << (c.sensor ? c.sensor : "none");
        EXPECT_NEAR(f.player.targetY, c.target.y, 1e-5f) << (c.sensor ? c.sensor : "none");
    }
}

TEST(MemoryCursor, IgnoresForcesWithoutInputAndBadSamplesAndCentresWithoutAnArena) {
    CursorFixture f;
    // Puts the target at (-5, 2.2), off centre on both axes, so that a jump to the centre would
    // show as clearly as a move.
    f.player.MoveByPlatformForces({30.0f, 10.0f, 60.0f, 40.0f});
    const Vec2 set = f.Target();

    f.player.acceptInputs = false;
    // Taken as input, these would send the target to (10, -5.5).
    f.player.MoveByPlatformForces({0.0f, 100.0f, 0.0f, 100.0f});
    EXPECT_EQ(f.Target(), set);
    f.player.acceptInputs = true;

    // In the first three only one axis is bad, yet the whole sample is dropped: a sound 1 : 1 pair
    // beside a NaN would otherwise pull its own axis to 0. In the last, the infinities of opposite
    // sign add up to NaN.
    for (const PlatformForces& bad : std::vector<PlatformForces>{{kNaN, 10.0f, 1.0f, 1.0f},
                                                                 {10.0f, 1.0f, kNaN, 1.0f},
                                                                 {kInf, 10.0f, 1.0f, 1.0f},
                                                                 {1.0f, 1.0f, kInf, -kInf}}) {
        f.player.MoveByPlatformForces(bad);
        EXPECT_EQ(f.Target(), set);
    }
    // Only the width is bad, but the height is not used either: both axes keep their target.
    f.arena.size = {kNaN, 11.0f};
    f.player.MoveByPlatformForces({0.0f, 100.0f, 0.0f, 100.0f});
    EXPECT_EQ(f.Target(), set);

    // Never given an arena: the centre, whatever the forces.
    Engine engine;
    MemoryPlayerController& lost = engine.CreateObject("Cursor").AddComponent<MemoryPlayerController>();
    lost.acceptInputs = true;
    // Set off centre first, so that the zeros below prove the call wrote them.
    lost.targetX = 3.0f;
    lost.targetY = -2.0f;
    lost.MoveByPlatformForces({100.0f, 0.0f, 100.0f, 0.0f});
    EXPECT_EQ(lost.targetX, 0.0f);
    EXPECT_EQ(lost.targetY, 0.0f);
    EXPECT_EQ(lost.config(), nullptr);
}

TEST(MemoryCursor, GlidesTowardsTheTargetAtSixteenPerSecondKeepingItsDepth) {
    CursorFixture f;
    Transform& t = f.player.transform();
    t.SetLocalPosition({0.0f, 0.0f, -1.0f});
    f.player.targetX = 6.0f;
    f.player.targetY = -3.0f;
    // 16 / 60 is about 0.267, so x goes from 0 to 1.6 and y to -0.8.
    f.engine.Frame(1.0 / 60);  // 16 / 60 of the way
    EXPECT_NEAR(t.LocalPosition().x, 6.0f * 16.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(t.LocalPosition().y, -3.0f * 16.0f / 60.0f, 1e-5f);
    EXPECT_EQ(t.LocalPosition().z, -1.0f);
    // Each frame leaves 44 / 60 of the distance, so after 60 of them less than a millionth of it
    // remains.
    for (int i = 0; i < 60; ++i) f.engine.Frame(1.0 / 60);
    EXPECT_NEAR(t.LocalPosition().x, 6.0f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, -3.0f, 1e-4f);

    f.engine.Frame(0.5);  // a long frame lands on the target, never past it
    EXPECT_NEAR(t.LocalPosition().x, 6.0f, 1e-5f);

    // A NaN written to the position would stay for good, as each glide step starts from the
    // current position.
    f.player.targetX = kNaN;
    f.engine.Frame(1.0 / 60);
    EXPECT_NEAR(t.LocalPosition().x, 6.0f, 1e-5f);
}

TEST(MemoryCursor, TheGaugeGrowsFromMinToMaxOverTheDurationAndResets) {
    CursorFixture f;
    const float min = Cursor::kMinScale, max = Cursor::kMaxScale;
    f.player.StartCursorScaleUp(1.7f);
    EXPECT_EQ(f.cursor.GaugeScale(), min);
    EXPECT_TRUE(f.cursor.gauge->IsScaling());
    // 1.7 s are 102 frames at 60 a second, so 51 are half. The tolerance allows for about one
    // frame's growth, 1 / 102 of the range.
    for (int i = 0; i < 51; ++i) f.engine.Frame(1.0 / 60);  // half way
    EXPECT_NEAR(f.cursor.GaugeScale(), min + (max - min) * 0.5f, 0.01f);
    // 104 frames in all, two more than the duration needs, so rounding or a step shown one frame
    // late cannot leave it unfinished. The end must be the maximum exactly.
    for (int i = 0; i < 53; ++i) f.engine.Frame(1.0 / 60);
    EXPECT_EQ(f.cursor.GaugeScale(), max);
    EXPECT_FALSE(f.cursor.gauge->IsScaling());

    // A new start fills from empty again; a reset empties and stops it.
    f.player.StartCursorScaleUp(1.7f);
    EXPECT_EQ(f.cursor.GaugeScale(), min);
    for (int i = 0; i < 30; ++i) f.engine.Frame(1.0 / 60);
    EXPECT_GT(f.cursor.GaugeScale(), min);
    f.player.ResetCursorScale();
    EXPECT_EQ(f.cursor.GaugeScale(), min);
    // Frames after the reset show that the growth itself has stopped, not just that the scale was
    // set back once.
    for (int i = 0; i < 30; ++i) f.engine.Frame(1.0 / 60);
    EXPECT_EQ(f.cursor.GaugeScale(), min);
    EXPECT_FALSE(f.cursor.gauge->IsScaling());

    // Paused, the gauge waits (after showing the step it had counted before the pause).
    f.player.StartCursorScaleUp(1.7f);
    f.engine.Frame(1.0 / 60);
    ASSERT_TRUE(f.engine.time().SetTimeScale(0.0f));
    // This frame shows the step counted before the pause, so the scale is read only after it.
    f.engine.Frame(1.0 / 60);
    const float before = f.cursor.GaugeScale();
    for (int i = 0; i < 30; ++i) f.engine.Frame(1.0 / 60);
    EXPECT_EQ(f.cursor.GaugeScale(), before);
}

TEST(MemoryCursor, AGaugeWithNoTimeToFillIsFullAtOnce) {
    // No frame runs here: the gauge must be full when the call returns. NaN needs care, since
    // every comparison with it is false and a plain check for zero or less would miss it.
    for (const float duration : {0.0f, -1.0f, kNaN, -kInf}) {
        CursorFixture f;
        f.player.StartCursorScaleUp(duration);
        EXPECT_EQ(f.cursor.GaugeScale(), Cursor::kMaxScale) << duration;
        EXPECT_FALSE(f.cursor.gauge->IsScaling()) << duration;
    }
    // An endless fill stays empty and stops on reset.
    CursorFixture f;
    // Any finite time over an infinite duration is 0, so the scale never leaves its minimum.
    f.player.StartCursorScaleUp(kInf);
    for (int i = 0; i < 30; ++i) f.engine.Frame(1.0 / 60);
    EXPECT_EQ(f.cursor.GaugeScale(), Cursor::kMinScale);
    f.player.ResetCursorScale();
    EXPECT_FALSE(f.cursor.gauge->IsScaling());
}

TEST(MemoryCursor, BadGaugeSettingsAndMissingPiecesChangeNothing) {
    CursorFixture f;
    f.cursor.gauge->maxInnerCircleScaleSize = kNaN;
    f.player.StartCursorScaleUp(0.5f);
    // Twice the 0.5 s duration, so both the steps on the way and the final one meet the NaN
    // maximum.
    for (int i = 0; i < 60; ++i) f.engine.Frame(1.0 / 60);
    EXPECT_EQ(f.cursor.GaugeScale(), Cursor::kMinScale);  // only the finite ends were set

    // The pieces go one at a time, first the circle the gauge scales, then the player's link to
    // the gauge. Nothing is compared: the calls and the last frame only have to get through
    // without them.
    f.cursor.gauge->innerCircle.Reset();
    f.player.StartCursorScaleUp(0.5f);
    f.player.ResetCursorScale();
    f.player.cursorFx.Reset();
    f.player.StartCursorScaleUp(0.5f);
    f.player.ResetCursorScale();
    f.engine.Frame(1.0 / 60);
}

}  // namespace
}  // namespace ruvo
