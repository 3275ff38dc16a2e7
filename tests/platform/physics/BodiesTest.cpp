// Bodies: simulation written back into transforms, the switch between simulated and
// transform-driven, impulses, and a ball that must keep its speed.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace ruvo::testing {
namespace {

// Builds a few objects with colliders and rigidbodies, runs fixed steps, then reads places and
// velocities back from transforms and bodies. A simulated body writes its place into its
// transform, while a transform-driven one follows it; switching modes, disabling the rigidbody or
// moving the transform between steps changes which side leads. Fifty steps make one second, 0.02 s
// each, and the expected distances are worked out from that. Tests that set no gravity count on
// velocities staying as they were given.
TEST_F(PhysicsTest, ABouncingBallKeepsItsSpeedForASimulatedMinuteInsideTheWalls) {
    // Four thick edges around a 10 × 6 box; a frictionless ball with full bounce.
    const float w = 5.0f, h = 3.0f;
    GameObject& walls = engine.CreateObject("walls");
    // Five points give four segments; repeating the first point at the end closes the box.
    walls.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}}, 0.1f);
    GameObject& ball = Make("ball", {0.3f, -0.2f});
    ball.AddComponent<CircleCollider2D>(0.25f).SetMaterial({0.0f, 1.0f});
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.SetVelocity({7.3f, 5.1f});
    const float speed = glm::length(body.Velocity());

    float slowest = speed, fastest = speed, reach = -1.0f;  // deepest reach past the inner faces
    for (int step = 0; step < 3000; ++step) {
        Steps(1);
        const float now = glm::length(body.Velocity());
        // Both extremes are kept step by step, so speed lost and later regained would still show.
        slowest = std::min(slowest, now);
        fastest = std::max(fastest, now);
        // The ball's radius of 0.25 and the edge's 0.1 keep its centre within 4.65 across and 2.65
        // up or down. A centre at x = 4.67 gives a reach of 0.02; the value is negative while the
        // ball is clear of the walls.
        reach = std::max({reach, std::fabs(At(ball).x) - (w - 0.35f), std::fabs(At(ball).y) - (h - 0.35f)});
    }
    EXPECT_GT(slowest, speed * 0.999f);
    EXPECT_LT(fastest, speed * 1.001f);
    EXPECT_LE(reach, 0.05f) << "the ball never passed into a wall (it may sink a little, by Box2D's slop)";
    // Guards against a ball that keeps its speed by meeting nothing. In 60 s it covers 438 units
    // across and 306 up and down, which at 9.3 and 5.3 units between faces makes about 105 hits.
    EXPECT_GT(Recorder(ball).hits, 100);
}

TEST_F(PhysicsTest, ASimulatedBodyFallsAndWritesItsPlaceIntoATransformUnderAParent) {
    physics.SetGravity({0.0f, -10.0f});
    GameObject& holder = engine.CreateObject("holder");
    // The parent stands off the origin so that a world place written as a local one would show: x
    // would read 10, not 5.
    holder.transform().SetPosition({5.0f, 0.0f, 2.0f});
    GameObject& stone = Make("stone", {5.0f, 0.0f}, &holder.transform());
    stone.transform().SetPosition({5.0f, 0.0f, 7.0f});
    stone.AddComponent<CircleCollider2D>(0.1f);
    stone.AddComponent<Rigidbody2D>().SetGravityScale(0.5f);

    Steps(50);  // one second at −5 units/s²: about 2.5 units down

    // Speed is advanced before place in each step, so the fall may come out slightly long, up to 5
    // · 0.0004 · 1275 = 2.55; the tolerance allows for it.
    EXPECT_NEAR(At(stone).y, -2.5f, 0.1f);
    EXPECT_FLOAT_EQ(At(stone).x, 5.0f);
    EXPECT_FLOAT_EQ(stone.transform().Position().z, 7.0f) << "depth is left as it was";
}

TEST_F(PhysicsTest, ABallRidesTheBoardUntilKickOffAndThenFlies) {
    GameObject& board = engine.CreateObject("board");
    GameObject& ball = Make("ball", {0.0f, 0.5f}, &board.transform());
    ball.AddComponent<CircleCollider2D>(0.25f);
    auto& body = ball.AddComponent<Rigidbody2D>(BodyMode::TransformDriven);
    body.AddImpulse({0.0f, 100.0f});  // ignored while transform-driven
    Steps(1);

    board.transform().SetPosition({3.0f, 0.0f, 0.0f});
    Steps(5);
    EXPECT_EQ(At(ball), Vec2(3.0f, 0.5f)) << "it rides along and the step moves it not";
    EXPECT_EQ(Names(physics.OverlapBox({3.0f, 0.5f}, {0.1f, 0.1f})), (std::vector<std::string>{"ball"}))
        << "its body is where its transform is";

    // Leaving the parent keeps the world place, so the flight starts from (3, 0.5).
    ball.transform().SetParent(nullptr);
    body.SetMode(BodyMode::Simulated);
    body.AddImpulse({0.0f, 15.0f});  // mass 1: 15 units/s up
    // Exactly 15 also shows that the earlier impulse was dropped and not saved up, which would
    // give 115.
    EXPECT_EQ(body.Velocity(), Vec2(0.0f, 15.0f));
    Steps(10);
    EXPECT_NEAR(At(ball).y, 0.5f + 15.0f * 0.2f, 1e-3f);
    EXPECT_NEAR(At(ball).x, 3.0f, 1e-6f);

    body.SetMode(BodyMode::TransformDriven);  // caught: holds still, keeps the velocity for later
    const Vec2 held = At(ball);
    Steps(5);
    EXPECT_EQ(At(ball), held);
    EXPECT_EQ(body.Velocity(), Vec2(0.0f, 15.0f));
    body.SetMode(BodyMode::Simulated);
    Steps(1);
    // The kept 15 units/s over one step of 0.02 s makes 0.3.
    EXPECT_NEAR(At(ball).y, held.y + 0.3f, 1e-3f);
}

TEST_F(PhysicsTest, MovingASimulatedBodysTransformTeleportsItAndKeepsItsVelocity) {
    GameObject& ball = Make("ball", {0.0f, 0.0f});
    ball.AddComponent<CircleCollider2D>(0.25f);
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.SetVelocity({1.0f, 0.0f});
    Steps(5);
    MoveTo(ball, {-10.0f, 4.0f});
    Steps(5);
    // Five steps at 1 unit/s add 0.1 to the new place; had the body's old place won, x would be
    // near 0.2.
    EXPECT_NEAR(At(ball).x, -10.0f + 0.1f, 1e-4f);
    EXPECT_NEAR(At(ball).y, 4.0f, 1e-6f);
    EXPECT_EQ(body.Velocity(), Vec2(1.0f, 0.0f));
}

TEST_F(PhysicsTest, ATurningBodyTurnsItsTransformAboutTheDepthAxisOnly) {
    GameObject& wheel = Make("wheel", {0.0f, 0.0f});
    wheel.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});  // a tilt out of the plane, kept
    wheel.AddComponent<BoxCollider2D>();
    auto& body = wheel.AddComponent<Rigidbody2D>();
    body.SetAngularVelocity(90.0f);
    Steps(50);
    EXPECT_NEAR(body.AngularVelocity(), 90.0f, 1e-3f);
    // The quarter turn made in 50 steps stands on the left, so it acts about the world's depth
    // axis after the tilt. Swapping the factors would turn about the tilted axis instead.
    const Quat expected = glm::angleAxis(90.0f * math::kDegToRad, Vec3(0, 0, 1)) * math::Euler({0.0f, 30.0f, 0.0f});
    EXPECT_NEAR(math::Angle(wheel.transform().Rotation(), expected), 0.0f, 0.1f);

    body.SetFreezeRotation(true);
    const Quat frozen = wheel.transform().Rotation();
    Steps(5);
    // At 90 degrees a second, five unfrozen steps would have turned the wheel by 9 degrees.
    EXPECT_NEAR(math::Angle(wheel.transform().Rotation(), frozen), 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, ADisabledRigidbodyLeavesItsCollidersTransformDriven) {
    physics.SetGravity({0.0f, -10.0f});
    GameObject& crate = Make("crate", {0.0f, 0.0f});
    crate.AddComponent<BoxCollider2D>();
    auto& body = crate.AddComponent<Rigidbody2D>();
    Steps(10);
    // Makes sure the crate really was falling, so that standing still afterwards means something.
    ASSERT_LT(At(crate).y, 0.0f);
    body.SetEnabled(false);
    const Vec2 stopped = At(crate);
    Steps(10);
    EXPECT_EQ(At(crate), stopped);
    // The visitor has to be a trigger: with the rigidbody disabled neither side is simulated, and
    // two such solids report nothing.
    Make("visitor", stopped).AddComponent<CircleCollider2D>().SetTrigger(true);
    Steps(1);
    EXPECT_EQ(Recorder(crate).enters, 1) << "its collider still reports";
}

TEST_F(PhysicsTest, ABodyWhoseShapesGiveNoTurningInertiaStillMoves) {
    physics.SetGravity({0.0f, -10.0f});
    // Far from the body's origin a small shape's own inertia is lost to rounding; an edge has none.
    GameObject& far = Make("far", {0.0f, 0.0f});
    far.AddComponent<CircleCollider2D>(0.01f).SetOffset({5000.0f, 0.0f});
    far.AddComponent<Rigidbody2D>().SetMass(1000.0f);
    GameObject& line = Make("line", {0.0f, 0.0f});
    line.AddComponent<EdgeCollider2D>();
    line.AddComponent<Rigidbody2D>();
    Steps(10);
    EXPECT_LT(At(far).y, 0.0f);
    EXPECT_LT(At(line).y, 0.0f);
}

TEST_F(PhysicsTest, ASecondRigidbodyTakesOverWhenTheFirstIsDisabled) {
    physics.SetGravity({0.0f, -10.0f});
    GameObject& crate = Make("crate", {0.0f, 0.0f});
    crate.AddComponent<BoxCollider2D>();
    // Added first, so it decides for as long as it is enabled; the order of these two calls
    // matters.
    auto& first = crate.AddComponent<Rigidbody2D>(BodyMode::TransformDriven);
    crate.AddComponent<Rigidbody2D>(BodyMode::Simulated);  // ignored while the first one is there
    Steps(10);
    EXPECT_EQ(At(crate).y, 0.0f);
    first.SetEnabled(false);
    Steps(10);
    EXPECT_LT(At(crate).y, 0.0f) << "the second one, simulated, lets it fall";
}

}  // namespace
}  // namespace ruvo::testing
