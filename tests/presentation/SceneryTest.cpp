/*
 * Drives scenery components through fixed time steps and compares the resulting positions, trail
 * points, material values and animator triggers with figures worked out by hand. Apart from the
 * first letterbox test, which calls a plain function, the tests build their own Engine, add a
 * component, set its fields and then step frames. The order matters: fields are set before the
 * frames that read them, and results are read after those frames. Expected values follow from
 * speed times step, so changing a step, a speed or a frame count means working the numbers out
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/animation/Animator.h"
#include "presentation/scenery/BoxLogic.h"
#include "presentation/scenery/Bubble.h"
#include "presentation/scenery/FakeTrail.h"
#include "presentation/scenery/LetterBoxer.h"
#include "presentation/scenery/MovingEndlessBackground.h"
#include "presentation/scenery/PlayerMove.h"
#include "presentation/scenery/ScrollerMovingObject.h"
#include "presentation/scenery/ShockWaveManager.h"

namespace ruvo {
namespace {

// Time moves on by `count * step` seconds, in equal steps. A count of zero runs no frame.
void Frames(Engine& engine, int count, double step) {
    for (int i = 0; i < count; ++i) engine.Frame(step);
}

TEST(LetterBoxer, KeepsThePictureWithinTheAspectRange) {
    struct Case {
        int width, height;
        float aspect;
        Viewport viewport;
    };
    // The rows imply the default limits: 1.5 to 16/9 for landscape, 0.5625 to 2/3 for portrait. A
    // screen outside its range gets the nearest limit, and the bars share the rest equally. At
    // 2400x1080 the picture is 1080 * 16/9 = 1920 wide, 0.8 of the screen, with a bar of 0.1 on
    // each side. At 1440x1080 it is 1440 / 1.5 = 960 high, 0.8889 of the screen.
    const std::vector<Case> cases = {
        {1920, 1080, 16.0f / 9.0f, {0.0f, 0.0f, 1.0f, 1.0f}},          // exactly the widest landscape
        {2400, 1080, 16.0f / 9.0f, {0.1f, 0.0f, 0.8f, 1.0f}},          // too wide: bars left and right
        {1440, 1080, 1.5f, {0.0f, 0.0555556f, 1.0f, 0.888889f}},       // too narrow: bars above and below
        {1080, 2400, 0.5625f, {0.0f, 0.1f, 1.0f, 0.8f}},               // portrait, too tall
        {1000, 1000, 2.0f / 3.0f, {1.0f / 6.0f, 0.0f, 2.0f / 3.0f, 1.0f}},  // a square counts as portrait
        {1200, 1500, 2.0f / 3.0f, {1.0f / 12.0f, 0.0f, 5.0f / 6.0f, 1.0f}},  // 0.8 is wider than portrait allows
    };
    for (const Case& c : cases) {
        const Letterbox box = FitLetterbox(c.width, c.height, {});
        EXPECT_NEAR(box.aspect, c.aspect, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(box.viewport.x, c.viewport.x, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(box.viewport.y, c.viewport.y, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(box.viewport.width, c.viewport.width, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(box.viewport.height, c.viewport.height, 1e-5) << c.width << "x" << c.height;
        // Sizes in pixels may differ by one, which leaves room for rounding: two thirds of 1000 is
        // 666.67.
        EXPECT_NEAR(box.width, c.viewport.width * static_cast<float>(c.width), 1.0);
        EXPECT_NEAR(box.height, c.viewport.height * static_cast<float>(c.height), 1.0);
    }
}

TEST(LetterBoxer, FollowsScreenChangesPaintsBarsAndIgnoresAZeroSide) {
    Engine engine;
    Camera& camera = engine.CreateObject("Main Camera").AddComponent<Camera>();
    LetterBoxer& boxer = camera.gameObject().AddComponent<LetterBoxer>();
    // The bars camera is looked up before any frame has run, so adding the component must be
    // enough to create it. The assertion also guards the dereference below.
    const GameObject* bars = engine.FindObject(LetterBoxer::kBarsCameraName);
    ASSERT_NE(bars, nullptr);
    const Camera& painter = *bars->GetComponent<Camera>();
    EXPECT_EQ(painter.cullingMask, 0);
    EXPECT_EQ(painter.depth, -100.0f);
    EXPECT_EQ(painter.backgroundColor, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(boxer.GetScreenWidth(), 1920);

    // The new size is picked up by the next frame, not by SetSize itself, so a frame runs after
    // each change.
    engine.screen().SetSize(2400, 1080);
    Frames(engine, 1, 0.1);
    EXPECT_NEAR(camera.rect.width, 0.8f, 1e-5);
    engine.screen().SetSize(0, 1080);  // a minimised window: the last picture stays
    Frames(engine, 1, 0.1);
    EXPECT_NEAR(camera.rect.width, 0.8f, 1e-5);
    engine.screen().SetSize(1440, 1080);
    Frames(engine, 1, 0.1);
    EXPECT_NEAR(camera.rect.height, 0.888889f, 1e-5);
    EXPECT_NEAR(boxer.GetAspect(), 1.5f, 1e-6);
}

// Two background tiles 20 units wide scrolling left past an edge at x = -10.
struct BackgroundScene {
    Engine engine;
    MovingEndlessBackground* first = nullptr;
    static constexpr float kWidth = 20.0f;
    // The tiles' pool holds the addresses of these two pictures. Being static, they outlive each
    // scene that points at them.
    inline static const Art kDunes{"dunes", {}}, kRocks{"rocks", {}};

    // Nothing moves in here: the caller must run a frame before the tiles have a sibling. Passing
    // false for `withEdge` leaves out the object that the tiles look for by name.
    explicit BackgroundScene(float speed, bool withEdge = true) {
        if (withEdge) engine.CreateObject(MovingEndlessBackground::kLeftEdge).transform().SetPosition({-10.0f, 0.0f, 0.0f});
        GameObject& layer = engine.CreateObject("Background");
        // The same template builds the first tile and is handed to it as `tileTemplate`, so the
        // sibling gets the same 20-unit sprite. The lambda captures nothing and can be run again
        // later.
        const Template tile{"Tile", [](GameObject& root) {
                                root.AddComponent<SpriteRenderer>().size = {kWidth, 11.0f};
                                root.AddComponent<MovingEndlessBackground>();
                            }};
        GameObject& a = engine.Instantiate(tile, &layer.transform());
        first = a.GetComponent<MovingEndlessBackground>();
        first->tileTemplate = tile;
        // Written straight to the field, before the first frame; SetSpeed is the call for changing
        // a pair that is already running.
        first->speed = speed;
        first->spritesPool = {&kDunes, &kRocks};
    }
    // Dereferences the sibling unchecked, so call it only after the first frame has created that
    // tile.
    MovingEndlessBackground& Second() { return *first->sibling->GetComponent<MovingEndlessBackground>(); }
    static float X(const Component& c) { return c.transform().LocalPosition().x; }
};

TEST(MovingEndlessBackground, TilesLeapFrogSoTheViewIsAlwaysCovered) {
    BackgroundScene scene(5.0f);
    Frames(scene.engine, 1, 0.1);
    ASSERT_TRUE(scene.first->sibling);
    MovingEndlessBackground& second = scene.Second();
    // The sibling points back at the first tile, so the two form a closed pair.
    EXPECT_EQ(second.sibling.Get(), &scene.first->gameObject());
    EXPECT_FALSE(second.initialize);
    EXPECT_EQ(second.speed, 5.0f);
    EXPECT_EQ(second.Name(), "Tile");

    int leaps = 0;
    // Tiles otherwise move left, so an x greater than in the previous frame can only be a leap.
    float previousA = BackgroundScene::X(*scene.first), previousB = BackgroundScene::X(second);
    for (int i = 0; i < 180; ++i) {  // 18 s: each tile leaps every 8 s, the first at 4 s
        scene.engine.Frame(0.1);
        const float a = BackgroundScene::X(*scene.first), b = BackgroundScene::X(second);
        // A step is 5 * 0.1 = 0.5 units. The gap of 20 may be off by one such step around a leap,
        // and a tile may overrun -20, where its right side meets the edge at -10, by the same
        // amount.
        EXPECT_NEAR(std::fabs(a - b), BackgroundScene::kWidth, 0.51f);
        EXPECT_GE(std::min(a, b), -20.5f);  // the left one still reaches the edge
        leaps += (a > previousA) + (b > previousB);
        previousA = a;
        previousB = b;
    }
    // The first tile leaps at about 4 s and 12 s, the second at about 8 s and 16 s.
    EXPECT_EQ(leaps, 4);
    EXPECT_TRUE(scene.first->gameObject().GetComponent<SpriteRenderer>()->sprite != nullptr);  // drawn from the pool
}

TEST(MovingEndlessBackground, ANewSpeedAfterStartMovesThePairTogether) {
    BackgroundScene scene(1.0f);
    Frames(scene.engine, 1, 0.1);
    scene.first->SetSpeed(3.0f);
    EXPECT_EQ(scene.Second().speed, 3.0f);
    // Twenty frames at speed 3 cover 6 units, too few for a leap, so the gap must hold. Had only
    // one tile taken the new speed, it would have changed by 2 * 2 = 4 units.
    const float gap = BackgroundScene::X(scene.Second()) - BackgroundScene::X(*scene.first);
    Frames(scene.engine, 20, 0.1);
    EXPECT_NEAR(BackgroundScene::X(scene.Second()) - BackgroundScene::X(*scene.first), gap, 1e-4f);
}

TEST(MovingEndlessBackground, MovesAtMostOneUnitAFrameAndStandsStillWithoutItsEdge) {
    // Uncapped, this speed would give 1000 * 0.1 = 100 units a frame. The right-hand tile is
    // measured because it is far from its own leap.
    BackgroundScene fast(1000.0f);
    Frames(fast.engine, 1, 0.1);
    const float before = BackgroundScene::X(fast.Second());
    fast.engine.Frame(0.1);
    EXPECT_FLOAT_EQ(BackgroundScene::X(fast.Second()), before - 1.0f);

    BackgroundScene lost(5.0f, /*withEdge=*/false);
    Frames(lost.engine, 5, 0.1);
    // With an edge, five frames would have moved the tile by 2.5 units.
    EXPECT_EQ(BackgroundScene::X(*lost.first), 0.0f);
}

TEST(ScrollerMovingObject, ScrollsLeftAndGoesPastTwentyUnlessKept) {
    for (bool selfDestroy : {true, false}) {
        Engine engine;
        GameObject& dust = engine.CreateObject("Dust");
        auto& scroller = dust.AddComponent<ScrollerMovingObject>();
        scroller.SetSpeed(10.0f);
        scroller.SetSelfDestroy(selfDestroy);
        // The plain reference `dust` must not be used once the object may be destroyed; this
        // handle turns false instead, so the last check goes through it.
        Ref<GameObject> handle(dust);
        Frames(engine, 19, 0.1);  // x = -19
        ASSERT_TRUE(handle);
        EXPECT_NEAR(dust.transform().LocalPosition().x, -19.0f, 1e-4);
        // Two frames lead to -21, clearly past the limit. A single one would stop at about -20,
        // where float rounding could decide the result.
        Frames(engine, 2, 0.1);
        EXPECT_EQ(static_cast<bool>(handle), !selfDestroy);
    }
}

TEST(SceneryMovers, ASpeedThatGivesNoNumberedStepLeavesTheObjectWhereItIs) {
    // Not a number, or infinite while the game is paused (an infinite speed times a step of 0).
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float speed;
        bool paused;
    };
    const Vec3 start{1.0f, 2.0f, 3.0f};
    for (const Case& c : {Case{nan, false}, Case{inf, true}}) {
        Engine engine;
        // A background tile stands still when it finds no edge, so without this object its part of
        // the test would pass for the wrong reason. At -100 the edge is well away from the tile.
        engine.CreateObject(MovingEndlessBackground::kLeftEdge).transform().SetPosition({-100.0f, 0.0f, 0.0f});
        auto mover = [&](const char* name) -> GameObject& {
            GameObject& o = engine.CreateObject(name);
            o.transform().SetPosition(start);
            return o;
        };
        GameObject& dust = mover("Dust");
        dust.AddComponent<ScrollerMovingObject>().SetSpeed(c.speed);
        GameObject& tile = mover("Tile");
        auto& background = tile.AddComponent<MovingEndlessBackground>();
        // This tile has no template or sprite pool, so it runs alone.
        background.isEndless = false;
        background.SetSpeed(c.speed);
        GameObject& runner = mover("Runner");
        runner.AddComponent<PlayerMove>().speed = c.speed;
        if (c.paused) engine.time().SetTimeScale(0.0f);
        Frames(engine, 3, 0.1);
        // The comparison is exact and also catches a position that became NaN, since NaN equals
        // nothing, not even itself.
        for (const GameObject* o : {&dust, &tile, &runner})
            EXPECT_EQ(o->transform().Position(), start) << o->Name() << " at speed " << c.speed;
        EXPECT_TRUE(dust.IsAlive());
    }
}

// The two points are the object's current position and one laid point. Checking the count in each
// frame shows that there is no gap when the old point expires.
TEST(FakeTrail, StillObjectKeepsTwoPointsAndRelaysTheExpiredOne) {
    Engine engine;
    GameObject& kite = engine.CreateObject("Kite");
    LineRenderer& line = kite.AddComponent<LineRenderer>();
    FakeTrail& trail = kite.AddComponent<FakeTrail>();
    for (int i = 0; i < 80; ++i) {  // 8 s: the laid point expires at 5 s and comes back at once
        engine.Frame(0.1);
        ASSERT_EQ(line.positionCount(), 2) << "frame " << i;
    }
    EXPECT_EQ(trail.points().size(), 2u);
}

TEST(FakeTrail, LaysPointsAsTheObjectMovesAndDriftsThem) {
    Engine engine;
    GameObject& kite = engine.CreateObject("Kite");
    LineRenderer& line = kite.AddComponent<LineRenderer>();
    FakeTrail& trail = kite.AddComponent<FakeTrail>();
    trail.velocity = {0.0f, 1.0f, 0.0f};
    for (int i = 1; i <= 10; ++i) {
        kite.transform().SetPosition({0.5f * static_cast<float>(i), 0.0f, 0.0f});
        engine.Frame(0.1);
    }
    // Ten moves lay ten points, and the object's own position at index 0 makes eleven. Index 10 is
    // the point laid in the first frame at x = 0.5. It does not drift in that frame, so it moves 9
    // * 0.1 = 0.9 units.
    ASSERT_EQ(line.positionCount(), 11);
    EXPECT_EQ(line.GetPosition(0), (Vec3{5.0f, 0.0f, 0.0f}));
    // The oldest laid point has drifted nine frames by -velocity.
    EXPECT_NEAR(line.GetPosition(10).y, -0.9f, 1e-5);
    EXPECT_NEAR(line.GetPosition(10).x, 0.5f, 1e-5);
    trail.velocity = Vec3{0.0f};
    for (int i = 0; i < 60; ++i) engine.Frame(0.1);  // standing still for 6 s: the old points are gone
    EXPECT_EQ(line.positionCount(), 2);
}

TEST(FakeTrail, StaysWithinWhatALineDrawsWhenItsLifetimeIsNotANumber) {
    // Such a lifetime never runs out (nor does one the object outlasts): every laid point stays.
    Engine engine;
    std::vector<std::string> warnings;
    // The sink keeps lines of any level, so the final check demands a silent log, not just one
    // free of warnings.
    engine.log().SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    GameObject& kite = engine.CreateObject("Kite");
    LineRenderer& line = kite.AddComponent<LineRenderer>();
    FakeTrail& trail = kite.AddComponent<FakeTrail>();
    trail.lifetime = std::numeric_limits<float>::quiet_NaN();
    // Each frame moves the object one unit and lays a point, so the trail would outgrow the limit
    // by 21 points, counting the object's own, if old ones were not dropped.
    const int frames = static_cast<int>(LineRenderer::kMaxPositions) + 20;
    for (int i = 1; i <= frames; ++i) {
        kite.transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        engine.Frame(1.0 / 60.0);
    }
    EXPECT_EQ(trail.points().size(), LineRenderer::kMaxPositions);
    EXPECT_TRUE(line.positions() == trail.points()) << "the line keeps up";
    EXPECT_EQ(line.GetPosition(1).x, static_cast<float>(frames)) << "the newest laid point stays";
    EXPECT_TRUE(warnings.empty());
}

TEST(FakeTrail, PointsADriftWouldTakeOutOfTheNumbersStayPut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    // NaN spoils a point in its first drift. The largest float times 0.1 is still finite, so that
    // case overflows only after about ten frames of adding up, which is why the loop runs for 30.
    for (Vec3 velocity : {Vec3(nan, 0.0f, 0.0f), Vec3(0.0f, huge, 0.0f)}) {
        Engine engine;
        std::vector<std::string> warnings;
        engine.log().SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
        GameObject& kite = engine.CreateObject("Kite");
        LineRenderer& line = kite.AddComponent<LineRenderer>();
        FakeTrail& trail = kite.AddComponent<FakeTrail>();
        trail.velocity = velocity;
        for (int i = 1; i <= 30; ++i) {
            kite.transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            engine.Frame(0.1);
        }
        // Thirty laid points plus the object's own position. Three seconds is shorter than the 5 s
        // lifetime, so none has expired.
        EXPECT_EQ(line.positionCount(), 31) << velocity.x << " " << velocity.y;
        for (const Vec3& p : trail.points()) EXPECT_TRUE(math::IsFinite(p));
        EXPECT_TRUE(warnings.empty());
    }
}

TEST(ShockWaveManager, SpreadsOverItsTimeThenHides) {
    Engine engine;
    GameObject& wave = engine.CreateObject("ShockWave");
    SpriteRenderer& sprite = wave.AddComponent<SpriteRenderer>();
    ShockWaveManager& manager = wave.AddComponent<ShockWaveManager>();
    // Gives the engine a step of 0.05 before the wave is called, because the call itself already
    // advances the wave by one step.
    engine.Frame(0.05);
    manager.CallShockWave();
    const float first = *sprite.material().GetFloat(ShockWaveManager::kWaveDistance);
    // The distance runs from -0.1 to 1 over 0.75 s. One step gives -0.1 + 1.1 * 0.05 / 0.75 =
    // -0.0267; with seven more frames the elapsed time is 0.4 s and the distance 0.4867.
    EXPECT_NEAR(first, -0.1f + 1.1f * 0.05f / 0.75f, 1e-5);
    Frames(engine, 7, 0.05);
    EXPECT_NEAR(*sprite.material().GetFloat(ShockWaveManager::kWaveDistance), -0.1f + 1.1f * 0.4f / 0.75f, 1e-5);
    manager.CallShockWave();  // a new call starts over
    EXPECT_NEAR(*sprite.material().GetFloat(ShockWaveManager::kWaveDistance), first, 1e-5);
    // One second is more than the 0.75 s the wave lasts, so the distance must stop at exactly 1
    // instead of running on.
    Frames(engine, 20, 0.05);
    EXPECT_FALSE(wave.ActiveSelf());
    EXPECT_FLOAT_EQ(*sprite.material().GetFloat(ShockWaveManager::kWaveDistance), 1.0f);

    manager.CallShockWave();  // inactive: nothing
    EXPECT_FALSE(wave.ActiveSelf());
}

TEST(Bubble, WobblesAlongLoopingCurvesFromItsStartValues) {
    Engine engine;
    GameObject& bubble = engine.CreateObject("Bubble");
    bubble.transform().SetLocalScale({2.0f, 3.0f, 7.0f});
    bubble.transform().SetLocalPosition({1.0f, 1.0f, 5.0f});
    Bubble& wobble = bubble.AddComponent<Bubble>();
    // Curve values multiply the start scale. At t = 0.5 the x curve gives 1.5, so x is 2 * 1.5 =
    // 3, while the constant 0.5 turns y from 3 into 1.5. The position curves keep their defaults,
    // and z is left alone on both.
    wobble.scaleOverLifetimeCurveX = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    wobble.scaleOverLifetimeCurveY = AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    engine.Frame(0.25);
    wobble.Initialize();  // t = 0 now, 0.25 per frame
    Frames(engine, 2, 0.25);
    EXPECT_NEAR(bubble.transform().LocalScale().x, 2.0f * 1.5f, 1e-5);
    EXPECT_NEAR(bubble.transform().LocalScale().y, 1.5f, 1e-5);
    EXPECT_EQ(bubble.transform().LocalScale().z, 7.0f);
    EXPECT_NEAR(bubble.transform().LocalPosition().x, 1.5f, 1e-5);
    EXPECT_EQ(bubble.transform().LocalPosition().z, 5.0f);
    Frames(engine, 3, 0.25);  // t = 1.25: the curve has started over
    // At 1.25 s the curve is read at 0.25 and gives 1.25, so x is 2.5. A curve held at its end
    // would give 4.
    EXPECT_NEAR(bubble.transform().LocalScale().x, 2.0f * 1.25f, 1e-5);
}

TEST(PlayerMove, WalksForwardStartsOverPastTheEndLineAndJumpsOnATouchOrSpace) {
    Engine engine;
    GameObject& end = engine.CreateObject("EndLine");
    end.transform().SetPosition({0.0f, 0.0f, 1.0f});
    GameObject& runner = engine.CreateObject("Runner");
    // The controller declares only the jump trigger, with the name and type that PlayerMove sets.
    const std::shared_ptr<const AnimatorController> jumps = [] {
        auto controller = std::make_shared<AnimatorController>();
        AnimatorParameter jump;
        jump.name = PlayerMove::kJump;
        jump.type = AnimatorParameter::Type::Trigger;
        controller->parameters.push_back(jump);
        return controller;
    }();
    Animator& animator = runner.AddComponent<Animator>(jumps);
    PlayerMove& move = runner.AddComponent<PlayerMove>();
    move.speed = 2.0f;
    move.endLine = end;
    move.anim = animator;

    Frames(engine, 4, 0.1);
    EXPECT_NEAR(runner.transform().Position().z, 0.8f, 1e-5);
    // At 0.2 units a frame the fifth frame lands on the line at 1.0, which does not count as past
    // it. Had it counted, the sixth frame would show 0.2 and not 0.
    Frames(engine, 2, 0.1);  // 1.2 is past the line: back to 0
    EXPECT_EQ(runner.transform().Position().z, 0.0f);
    EXPECT_FALSE(animator.IsTriggerSet(PlayerMove::kJump));
    engine.input().PressKey("space");
    engine.Frame(0.1);
    EXPECT_TRUE(animator.IsTriggerSet(PlayerMove::kJump));
    // The trigger would otherwise still be set from the key press, and the next check could not
    // tell a second jump from the first.
    animator.ResetTrigger(PlayerMove::kJump);
    engine.Frame(0.1);  // the press was that frame's only
    EXPECT_FALSE(animator.IsTriggerSet(PlayerMove::kJump));
    engine.input().Touch();
    engine.Frame(0.1);
    EXPECT_TRUE(animator.IsTriggerSet(PlayerMove::kJump));
}

TEST(BoxLogic, TurnsAboutItsOwnAxesAtItsRate) {
    Engine engine;
    GameObject& box = engine.CreateObject("Box");
    box.AddComponent<BoxLogic>();
    engine.Frame(0.1);
    const Quat expected = math::Euler(BoxLogic::kDegreesPerSecond * 0.1f);
    const Quat turned = box.transform().LocalRotation();
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. For unit quaternions a magnitude of 1 means equal rotations.
    EXPECT_NEAR(std::fabs(glm::dot(turned, expected)), 1.0f, 1e-6);
}

}  // namespace
}  // namespace ruvo
