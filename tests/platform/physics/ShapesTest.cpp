// Shapes: their size under world scale, the box overlap query, and refused parameters.
#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace ruvo::testing {
namespace {

// ---- World scale ------------------------------------------------------------------------------

struct ScaleCase {
    // Only names the case in test output; no check reads it.
    const char* what;
    Vec3 parentScale, ownScale;
    float visitorX;  // where a small probe sits, right of the trigger's centre
    // Whether the probe must be reported as entering, worked out from its left edge at visitorX −
    // 0.05.
    bool inside;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case, so
// it has to stay in the namespace of the struct.
std::ostream& operator<<(std::ostream& out, const ScaleCase& c) { return out << c.what; }

class ScaledTrigger : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaledTrigger, HasItsWorldSize) {
    const ScaleCase& c = GetParam();
    GameObject& parent = engine.CreateObject("parent");
    parent.transform().SetLocalScale(c.parentScale);
    GameObject& zone = Make("zone", {0.0f, 0.0f}, &parent.transform());
    zone.transform().SetLocalScale(c.ownScale);
    zone.AddComponent<BoxCollider2D>().SetTrigger(true);  // 1 × 1 before scaling
    Make("visitor", {c.visitorX, 0.0f}).AddComponent<CircleCollider2D>(0.05f);
    Steps(1);
    // An exact count, so a second enter for the same visitor would fail as well as a missing one.
    EXPECT_EQ(Recorder(zone).enters, c.inside ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    ParentAndOwnScales, ScaledTrigger,
    ::testing::Values(
        // The box's half width is 0.5 × world scale; the visitor's edge is 0.05 nearer.
        ScaleCase{"unscaled, probe just outside", Vec3(1.0f), Vec3(1.0f), 0.6f, false},
        ScaleCase{"parent scale 2 reaches 1.0", Vec3(2.0f), Vec3(1.0f), 0.9f, true},
        ScaleCase{"parent scale 2, probe beyond", Vec3(2.0f), Vec3(1.0f), 1.1f, false},
        ScaleCase{"own and parent scales multiply", Vec3(2.0f), Vec3(1.5f, 1.0f, 1.0f), 1.4f, true},
        ScaleCase{"half scale shrinks to 0.25", Vec3(1.0f), Vec3(0.5f), 0.35f, false},
        ScaleCase{"negative scale mirrors, same size", Vec3(1.0f), Vec3(-2.0f, 1.0f, 1.0f), 0.9f, true},
        ScaleCase{"zero scale has no shape", Vec3(1.0f), Vec3(0.0f), 0.0f, false}));

// Under scale 3 × 1 the circle spans x = 1.5 to 4.5. The near probe starts at 4.35 and the left
// one ends at 1.65, so both touch; the far one starts at 4.55. Taking the smaller scale would
// leave 2.5 to 3.5 and miss both, and an unscaled offset would put the centre at 1 and miss the
// near one.
TEST_F(PhysicsTest, ACircleTakesTheLargerScaleAndItsOffsetIsScaled) {
    GameObject& zone = Make("zone", {0.0f, 0.0f});
    zone.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
    auto& circle = zone.AddComponent<CircleCollider2D>(0.5f);  // radius 1.5 in the world
    circle.SetTrigger(true);
    circle.SetOffset({1.0f, 0.0f});  // centre at x = 3
    Make("near", {4.4f, 0.0f}).AddComponent<CircleCollider2D>(0.05f);
    Make("far", {4.6f, 0.0f}).AddComponent<CircleCollider2D>(0.05f);
    Make("left", {1.6f, 0.0f}).AddComponent<CircleCollider2D>(0.05f);
    Steps(1);
    // A superset, because the trace also holds the visitors' own lines and the stays, and the
    // order in which the two are found is not part of this rule.
    EXPECT_THAT(trace, ::testing::IsSupersetOf({"zone: enter near", "zone: enter left"}));
    EXPECT_FALSE(Contains(trace, "zone: enter far"));
}

// The collider itself is never touched here, only its transform. The visitor's left edge is at
// 0.85: beyond the half width of 0.5, within 1.0 once the scale is 2, and beyond it again when the
// scale goes back to 1, which has to end the contact with one exit.
TEST_F(PhysicsTest, ChangingTheScaleRebuildsTheShapes) {
    GameObject& zone = Make("zone", {0.0f, 0.0f});
    zone.AddComponent<BoxCollider2D>().SetTrigger(true);
    Make("visitor", {0.9f, 0.0f}).AddComponent<CircleCollider2D>(0.05f);
    Steps(1);
    EXPECT_EQ(Recorder(zone).enters, 0);

    zone.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Steps(1);
    EXPECT_EQ(Recorder(zone).enters, 1);

    zone.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Steps(1);
    EXPECT_EQ(Recorder(zone).exits, 1);
}

// All five collider kinds sit on one object, so each round first expects none of them to be found
// and then, with sane scales back, all five. Running the rounds on the same object also shows that
// one bad scale does not spoil the recovery from the next.
TEST_F(PhysicsTest, AScaleBeyondWhatTheWorldCanHoldGivesNoShapeUntilItIsSaneAgain) {
    const float inf = std::numeric_limits<float>::infinity();
    const Vec3 absurd[] = {{inf, 1.0f, 1.0f}, {std::nanf(""), 1.0f, 1.0f}, {1e20f, 1e20f, 1.0f}};
    GameObject& parent = engine.CreateObject("parent");
    GameObject& holder = Make("holder", {0.0f, 0.0f}, &parent.transform());
    holder.AddComponent<BoxCollider2D>();
    holder.AddComponent<CircleCollider2D>(0.5f);
    holder.AddComponent<CapsuleCollider2D>();
    holder.AddComponent<EdgeCollider2D>();
    holder.AddComponent<PolygonCollider2D>();
    for (const Vec3& scale : absurd) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale.x << " × " << scale.y);
        holder.transform().SetLocalScale(scale);
        // Infinity and NaN are bad on the holder alone, so the parent stays at 1. For the last
        // case each factor is finite, but their product of 1e40 exceeds the float maximum of about
        // 3.4e38, so the scale goes bad only when the two are combined. The equality test is exact
        // because both sides come from the same literal, and it is false for NaN.
        parent.transform().SetLocalScale(scale.x == 1e20f ? scale : Vec3(1.0f));  // 1e20 × 1e20 overflows
        Steps(2);
        EXPECT_TRUE(physics.OverlapBox({0.0f, 0.0f}, {0.2f, 0.2f}).empty());
        holder.transform().SetLocalScale(Vec3(1.0f));
        // Both scales must be back before the step: a parent left at 1e20 would keep the holder's
        // world scale huge.
        parent.transform().SetLocalScale(Vec3(1.0f));
        Steps(1);
        EXPECT_EQ(physics.OverlapBox({0.0f, 0.0f}, {0.2f, 0.2f}).size(), 5u);
    }
    // A collider joining under an overflowing scale, outside any step.
    parent.transform().SetLocalScale({1e20f, 1e20f, 1.0f});
    // No expectation follows. What is tested is that adding the collider and running the next step
    // get through.
    Make("late", {0.0f, 0.0f}, &holder.transform()).AddComponent<BoxCollider2D>(Vec2(2.0f));
    Steps(1);
}

// The wall covers x from −0.5 to 0.5 and the zone x from −4 to −2, with the ball starting in the
// middle of the zone. The ball is sent out of reach and brought back, and the zone's counters tell
// whether its contact ended once and began again once.
TEST_F(PhysicsTest, APlaceBeyondReachTakesTheBodyOutOfTheWorldUntilItIsBack) {
    GameObject& wall = Make("wall", {0.0f, 0.0f});
    wall.AddComponent<BoxCollider2D>(Vec2(1.0f, 4.0f));
    GameObject& zone = Make("zone", {-3.0f, 0.0f});
    zone.AddComponent<BoxCollider2D>(Vec2(2.0f)).SetTrigger(true);
    GameObject& ball = Make("ball", {-3.0f, 0.0f});
    ball.AddComponent<CapsuleCollider2D>();
    ball.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    GameObject& lost = Make("lost", {std::nanf(""), 0.0f});  // born beyond reach
    lost.AddComponent<BoxCollider2D>();
    Steps(1);
    // An assertion rather than an expectation: the exit counted below means nothing unless the
    // ball was inside first.
    ASSERT_EQ(Recorder(zone).enters, 1);
    EXPECT_TRUE(physics.OverlapBox({0.0f, 0.0f}, {0.2f, 0.2f}).size() == 1u) << "only the wall: nothing at the origin";

    // Two of these places are finite, so a check for NaN and infinity alone would let them
    // through. The ball goes from one straight to the next without returning, so all twelve steps
    // together must add just the single exit checked below.
    for (const Vec2 absurd : {Vec2(0.0f, -2e38f), Vec2(std::numeric_limits<float>::infinity(), 0.0f),
                              Vec2(std::nanf(""), 1.0f), Vec2(2e6f, 0.0f)}) {
        MoveTo(ball, absurd);
        Steps(3);
    }
    EXPECT_EQ(Recorder(zone).exits, 1) << "out of reach, the ball left the zone";

    MoveTo(ball, {-3.0f, 0.0f});
    // Being found by the zone again is not enough. The velocity carries the ball on into the wall,
    // which shows that it moves and collides as a body once more.
    ball.GetComponent<Rigidbody2D>()->SetVelocity({20.0f, 0.0f});
    Steps(25);
    EXPECT_EQ(Recorder(zone).enters, 2) << "back in reach, it is found again";
    EXPECT_TRUE(Contains(trace, "ball: hit wall"));
}

// Lying flat, the bar reaches only y = 0.1; turned upright it reaches y = 2. The probe covers y
// from 1.4 to 1.6, so it is hit only when the bar is turned. The probes come straight after the
// changes with no step between, so the query itself has to pick up the new angle, whether it was
// set on the bar or on its parent.
TEST_F(PhysicsTest, ATransformDrivenBodyTurnsWithItsTransformAndItsParent) {
    GameObject& arm = engine.CreateObject("arm");
    GameObject& bar = Make("bar", {0.0f, 0.0f}, &arm.transform());
    bar.AddComponent<BoxCollider2D>(Vec2(4.0f, 0.2f));
    const auto touchesAbove = [&] { return !physics.OverlapBox({0.0f, 1.5f}, {0.2f, 0.2f}).empty(); };
    Steps(1);
    EXPECT_FALSE(touchesAbove());
    bar.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_TRUE(touchesAbove()) << "turned by its own transform";
    Steps(1);
    bar.transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(touchesAbove()) << "turned back";
    arm.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_TRUE(touchesAbove()) << "turned by its parent";
    Steps(1);
    // With the default arguments the bar keeps its world angle of 90° as it leaves the arm. If it
    // kept its local angle of 0 it would lie flat again and the probe would miss.
    bar.transform().SetParent(nullptr);
    EXPECT_TRUE(touchesAbove()) << "unparented, it keeps its world place";
}

// The changes are made two levels above the collider, and neither the box nor the object between
// them is touched, so a check of the box's own transform or its direct parent's would notice
// nothing.
TEST_F(PhysicsTest, ABodyFollowsAnyAncestorMovedOrScaledAndANewParent) {
    GameObject& root = engine.CreateObject("root");
    GameObject& middle = engine.CreateObject("middle", &root.transform());
    GameObject& box = Make("box", {0.0f, 0.0f}, &middle.transform());
    box.AddComponent<BoxCollider2D>(Vec2(1.0f, 1.0f));
    const auto found = [&](Vec2 at) { return !physics.OverlapBox(at, {0.1f, 0.1f}).empty(); };
    Steps(1);
    root.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_TRUE(found({5.0f, 0.0f})) << "moved by its grandparent";
    EXPECT_FALSE(found({0.0f, 0.0f}));
    root.transform().SetLocalScale({4.0f, 4.0f, 1.0f});
    Steps(1);
    // At scale 4 the box spans x = 3 to 7 around its centre at 5. Unscaled it would end at 5.5,
    // short of this probe.
    EXPECT_TRUE(found({6.5f, 0.0f})) << "grown by its grandparent";
    GameObject& other = engine.CreateObject("other");
    other.transform().SetLocalPosition({-5.0f, 0.0f, 0.0f});
    // Passing false keeps the local place, (0, 0), instead of the world one, so the box jumps to
    // its new parent at x = −5 and also drops the scale of 4.
    box.transform().SetParent(&other.transform(), false);
    Steps(1);
    EXPECT_TRUE(found({-5.0f, 0.0f})) << "under a new parent";
    EXPECT_FALSE(found({5.0f, 0.0f}));
}

TEST_F(PhysicsTest, ChangingAColliderTakesEffectAtTheNextStep) {
    GameObject& zone = Make("zone", {0.0f, 0.0f});
    auto& box = zone.AddComponent<BoxCollider2D>();
    box.SetTrigger(true);
    Make("visitor", {0.9f, 0.0f}).AddComponent<CircleCollider2D>(0.05f);
    Steps(1);
    box.SetSize({2.0f, 2.0f});
    Steps(1);
    // The whole trace is compared, so the first step, with the visitor's edge at 0.85 and the box
    // ending at 0.5, must have written nothing. In the step where contact begins, both sides hear
    // their enter before either hears a stay.
    EXPECT_EQ(trace, (Trace{"zone: enter visitor", "visitor: enter zone", "zone: stay visitor", "visitor: stay zone"}));
    trace.clear();
    box.SetTrigger(false);  // now a solid: the trigger pair ends, and two solids without bodies never meet
    Steps(1);
    EXPECT_EQ(trace, (Trace{"zone: exit visitor", "visitor: exit zone"}));
}

// ---- Box overlap query ------------------------------------------------------------------------

struct QueryCase {
    const char* what;
    // The size is the full width and height, not half extents: a size of 1 reaches 0.5 to each
    // side of the centre.
    Vec2 center, size;
    // In degrees.
    float angle;
    // Compared as a whole list, so the order counts, and a name that is missing, extra or repeated
    // fails the case.
    std::vector<std::string> found;
};

std::ostream& operator<<(std::ostream& out, const QueryCase& c) { return out << c.what; }

class OverlapQuery : public PhysicsTest, public ::testing::WithParamInterface<QueryCase> {
protected:
    // Runs afresh for each case. The objects stand far enough apart for a small query to meet one
    // place at a time, and the order of creation here is the order the last case expects. The zone
    // and the disabled box share a place, so one query there tells the two rules apart. No step is
    // run before the query, so colliders must be findable as soon as they are added.
    void SetUp() override {
        Make("box", {0.0f, 0.0f}).AddComponent<BoxCollider2D>();                       // [−0.5, 0.5]²
        Make("circle", {3.0f, 0.0f}).AddComponent<CircleCollider2D>(0.5f);            // to x = 3.5
        Make("capsule", {6.0f, 0.0f}).AddComponent<CapsuleCollider2D>(Vec2(0.5f, 2.0f));  // 3 shapes
        Make("edge", {0.0f, -3.0f})
            .AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-1.0f, 0.0f}, {1.0f, 0.0f}}, 0.25f);
        Make("zone", {0.0f, 3.0f}).AddComponent<CircleCollider2D>(0.5f).SetTrigger(true);
        Make("off", {0.0f, 3.0f}).AddComponent<BoxCollider2D>().SetEnabled(false);
    }
};

TEST_P(OverlapQuery, FindsExactlyTheShapesItTouches) {
    const QueryCase& c = GetParam();
    EXPECT_EQ(Names(physics.OverlapBox(c.center, c.size, c.angle)), c.found);
}

// The near misses come from the edges. A query of width 1 centred at 1.001 starts at 0.501, just
// past the box's 0.5; at 0.999 it starts at 0.499. The thick edge tops out at −3 + 0.25 = −2.75: a
// height of 1.49 around −2 ends at −2.745 and misses, while 1.51 ends at −2.755 and touches. The
// largest query also covers the disabled box, which must stay out of its list.
INSTANTIATE_TEST_SUITE_P(
    NearTheEdges, OverlapQuery,
    ::testing::Values(
        // A gap of 0.001 is a miss: no skin is added (Box2D's own would count 0.01).
        QueryCase{"box, a hair away", {1.001f, 0.0f}, {1.0f, 1.0f}, 0.0f, {}},
        QueryCase{"box, a hair in", {0.999f, 0.0f}, {1.0f, 1.0f}, 0.0f, {"box"}},
        QueryCase{"circle, a hair away", {4.001f, 0.0f}, {1.0f, 1.0f}, 0.0f, {}},
        QueryCase{"circle, a hair in", {3.999f, 0.0f}, {1.0f, 1.0f}, 0.0f, {"circle"}},
        // The corner of a square turned 45° reaches √½ from its centre.
        QueryCase{"turned square above the box, apart", {0.0f, 0.5f + 0.7071f + 0.002f}, {1.0f, 1.0f}, 45.0f, {}},
        QueryCase{"turned square above the box, touching", {0.0f, 0.5f + 0.7071f - 0.002f}, {1.0f, 1.0f}, 45.0f,
                  {"box"}},
        QueryCase{"thick edge reaches 0.25 above its line", {0.0f, -2.0f}, {1.0f, 1.49f}, 0.0f, {}},
        QueryCase{"thick edge, touched", {0.0f, -2.0f}, {1.0f, 1.51f}, 0.0f, {"edge"}},
        QueryCase{"a capsule of three shapes is found once", {6.0f, 0.0f}, {4.0f, 4.0f}, 0.0f, {"capsule"}},
        QueryCase{"triggers count, disabled colliders do not", {0.0f, 3.0f}, {0.5f, 0.5f}, 0.0f, {"zone"}},
        QueryCase{"everything, in creation order", {3.0f, 0.0f}, {20.0f, 20.0f}, 0.0f,
                  {"box", "circle", "capsule", "edge", "zone"}}));

TEST_F(PhysicsTest, TheOverlapQuerySeesMovesMadeSinceTheLastStepAndHonoursTheMask) {
    GameObject& crate = Make("crate", {0.0f, 0.0f});
    auto& shape = crate.AddComponent<BoxCollider2D>();
    // Category 4 shares no bit with the mask 2 used in the last query, so that query must come
    // back empty at the very place where the one without a mask finds the crate.
    shape.SetCategory(0x0004);
    Steps(1);
    MoveTo(crate, {10.0f, 0.0f});
    EXPECT_TRUE(physics.OverlapBox({0.0f, 0.0f}, {1.0f, 1.0f}).empty());
    EXPECT_EQ(Names(physics.OverlapBox({10.0f, 0.0f}, {1.0f, 1.0f})), (std::vector<std::string>{"crate"}));
    EXPECT_TRUE(physics.OverlapBox({10.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, 0x0002).empty());
}

// Each setter reports a refusal by returning false and writing one log line. The getters near the
// end then show that the old values survived the refused calls.
TEST_F(PhysicsTest, BadValuesAreRefusedAndLeaveTheStateAlone) {
    std::vector<std::string> log;
    CaptureLog(engine, log);
    GameObject& o = Make("o", {0.0f, 0.0f});
    auto& box = o.AddComponent<BoxCollider2D>();
    auto& polygon = o.AddComponent<PolygonCollider2D>();
    auto& edge = o.AddComponent<EdgeCollider2D>();
    auto& body = o.AddComponent<Rigidbody2D>();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    EXPECT_FALSE(box.SetSize({-1.0f, 1.0f}));
    EXPECT_FALSE(box.SetSize({nan, 1.0f}));
    EXPECT_EQ(box.Size(), Vec2(1.0f));
    EXPECT_FALSE(polygon.SetPoints({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}})) << "collinear";
    // Box2D's polygons hold eight vertices by default. All nine points here are corners of the
    // convex outline, so none can be dropped to make the shape fit.
    EXPECT_FALSE(polygon.SetPoints({{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 2}, {-1, 1}, {-0.5f, 0.2f}}))
        << "nine corners";
    // The point (0.5, 0.2) lies inside the triangle of the other three, since 0.5 + 0.2 < 1. The
    // outline is then a valid triangle, so this call succeeds and logs nothing.
    EXPECT_TRUE(polygon.SetPoints({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.2f}, {0.0f, 1.0f}})) << "inner point dropped";
    EXPECT_FALSE(edge.SetPoints({{0.0f, 0.0f}}));
    // A sliver far out: summed around the origin its area is rounding noise, and Box2D, which
    // measures it in float, would assert on it.
    EXPECT_FALSE(polygon.SetPoints({{1000.0f, 1000.0f}, {1000.02405f, 1000.02228f}, {1000.06708f, 1000.06213f}}));
    EXPECT_FALSE(body.SetMass(0.0f));
    EXPECT_FALSE(body.SetMass(1e38f)) << "beyond what the step can compute with";
    EXPECT_FALSE(body.SetGravityScale(1e38f));
    EXPECT_FALSE(box.SetMaterial({0.4f, 1.5f}));
    EXPECT_FALSE(physics.SetGravity({nan, 0.0f}));
    EXPECT_FALSE(physics.SetGravity({0.0f, -1e30f}));
    EXPECT_TRUE(physics.OverlapBox({0.0f, 0.0f}, {0.0f, 1.0f}).empty());
    EXPECT_EQ(body.Mass(), 1.0f);
    EXPECT_EQ(body.GravityScale(), 1.0f);
    EXPECT_EQ(physics.Gravity(), Vec2(0.0f));
    // One line for each refusal: two sizes, three polygons, one edge, two masses, one gravity
    // scale, one material, two gravities, and the query box of zero width.
    EXPECT_EQ(log.size(), 13u);
}

// The crate rests on the ground, its underside and the ground's top both at y = 0.5, so the pushes
// drive it straight into a contact. Where it ends up is left open; only finite results are
// required.
TEST_F(PhysicsTest, PushesBeyondWhatTheStepCanComputeNeverPutNonFiniteValuesIntoTransforms) {
    GameObject& ground = Make("ground", {0.0f, 0.0f});
    ground.AddComponent<BoxCollider2D>(Vec2(10.0f, 1.0f));
    GameObject& crate = Make("crate", {0.0f, 1.0f});
    crate.AddComponent<BoxCollider2D>();
    auto& body = crate.AddComponent<Rigidbody2D>();
    Steps(1);
    // Each finite, together beyond the float range once the step adds them up.
    body.AddImpulse({0.0f, -3e38f});
    // The two impulses add up to −6e38, past the float limit of about 3.4e38, so checking each
    // call's argument for being finite would not catch it.
    body.AddImpulse({0.0f, -3e38f});
    body.AddForce({0.0f, -3e38f});
    Steps(3);
    const Vec2 at = At(crate);
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << at.x << ", " << at.y;
    EXPECT_TRUE(std::isfinite(body.Velocity().x) && std::isfinite(body.Velocity().y));
}

}  // namespace
}  // namespace ruvo::testing
