// Which pairs of bodies report, how reports are counted per object pair, and where they fall in
// the fixed step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "PhysicsFixture.h"

namespace ruvo::testing {
namespace {

// ---- The body-type matrix ---------------------------------------------------------------------

enum class Kind { Simulated, TransformDriven, Bare };

// One pairing: a goes to the origin and b half a unit to its right. The expected trace is compared
// whole, so its order counts and an extra report fails the case too.
struct MatrixCase {
    Kind a;
    bool aTrigger;
    Kind b;
    bool bTrigger;
    Trace expected;  // both objects start overlapping; the reports of the first step
};

// GoogleTest prints the parameter of a failing case with this. The enum value is the index into
// names, so the array has to keep the order of Kind: TransformDriven is 1 and gives
// "transform-driven".
std::ostream& operator<<(std::ostream& out, const MatrixCase& c) {
    const char* names[] = {"simulated", "transform-driven", "bare collider"};
    return out << names[static_cast<int>(c.a)] << (c.aTrigger ? " trigger" : " solid") << " vs "
               << names[static_cast<int>(c.b)] << (c.bTrigger ? " trigger" : " solid");
}

// A trigger overlap gives its enter and its first stay in the same step, hence four entries after
// one step. A solid contact gives a single hit to each side and no stay.
const Trace kTriggers{"a: enter b", "b: enter a", "a: stay b", "b: stay a"};
const Trace kHit{"a: hit b", "b: hit a"};
const Trace kNothing{};

class BodyTypeMatrix : public PhysicsTest, public ::testing::WithParamInterface<MatrixCase> {
protected:
    GameObject& Body(const std::string& name, Kind kind, bool trigger, Vec2 at) {
        GameObject& o = Make(name, at);
        o.AddComponent<BoxCollider2D>().SetTrigger(trigger);
        // A bare collider is one without any Rigidbody2D, so that kind adds nothing here.
        if (kind != Kind::Bare)
            o.AddComponent<Rigidbody2D>(kind == Kind::Simulated ? BodyMode::Simulated : BodyMode::TransformDriven);
        return o;
    }
};

// The default boxes are one unit wide and stand 0.5 apart, so they overlap from the start and a
// single step is enough to show whether the pair reports.
TEST_P(BodyTypeMatrix, ReportsOnlyThePairsThatCanMeet) {
    const MatrixCase& c = GetParam();
    Body("a", c.a, c.aTrigger, {0.0f, 0.0f});
    Body("b", c.b, c.bTrigger, {0.5f, 0.0f});
    Steps(1);
    EXPECT_EQ(trace, c.expected);
}

// Three kinds make six unordered pairs, and both the solid rows and the trigger rows cover all
// six. The seventh trigger row repeats bare against bare with both sides as triggers.
INSTANTIATE_TEST_SUITE_P(
    EveryPairing, BodyTypeMatrix,
    ::testing::Values(
        // Solid against solid: they meet only when one side is simulated.
        MatrixCase{Kind::Simulated, false, Kind::Simulated, false, kHit},
        MatrixCase{Kind::Simulated, false, Kind::TransformDriven, false, kHit},
        MatrixCase{Kind::Simulated, false, Kind::Bare, false, kHit},
        MatrixCase{Kind::TransformDriven, false, Kind::TransformDriven, false, kNothing},
        MatrixCase{Kind::TransformDriven, false, Kind::Bare, false, kNothing},
        MatrixCase{Kind::Bare, false, Kind::Bare, false, kNothing},
        // A trigger on either side reports whatever the bodies are (Box2D alone would not for
        // kinematic or static pairs).
        MatrixCase{Kind::Simulated, true, Kind::Simulated, false, kTriggers},
        MatrixCase{Kind::Simulated, false, Kind::TransformDriven, true, kTriggers},
        MatrixCase{Kind::TransformDriven, true, Kind::TransformDriven, false, kTriggers},
        MatrixCase{Kind::TransformDriven, false, Kind::Bare, true, kTriggers},
        MatrixCase{Kind::Bare, true, Kind::Bare, false, kTriggers},
        MatrixCase{Kind::Bare, true, Kind::Bare, true, kTriggers},
        MatrixCase{Kind::Simulated, true, Kind::Bare, true, kTriggers}));

TEST_F(PhysicsTest, ASimulatedBodyBouncesOffATransformDrivenOneWithoutMovingIt) {
    // The board moved by the game must neither be pushed nor soak up the ball's speed.
    GameObject& board = Make("board", {0.0f, 0.0f});
    // The board gets a collider and no Rigidbody2D, which is the Bare kind of the matrix above.
    // Its top is at y = 0.25.
    board.AddComponent<BoxCollider2D>(Vec2(4.0f, 0.5f));
    GameObject& ball = Make("ball", {0.0f, 2.0f});
    // No friction and full bounce: the ball has to leave with the speed it came with, and without
    // any sideways drift.
    ball.AddComponent<CircleCollider2D>(0.25f).SetMaterial({0.0f, 1.0f});
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.SetVelocity({0.0f, -10.0f});

    // The ball touches when its centre is at y = 0.5, after 1.5 units or 0.15 s. 25 steps of 0.02
    // s are 0.5 s, so it is well on its way up when the velocity is read.
    Steps(25);

    EXPECT_EQ(trace, (Trace{"board: hit ball", "ball: hit board"}));
    EXPECT_EQ(At(board), Vec2(0.0f, 0.0f));
    EXPECT_NEAR(body.Velocity().y, 10.0f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 0.0f, 1e-4f);
}

// ---- Counting per object pair -----------------------------------------------------------------

struct PassCase {
    const char* what;
    std::function<void(GameObject&)> shape;  // adds the mover's collider (several Box2D shapes)
    bool simulated;                          // moved by its velocity, else by its transform
};

std::ostream& operator<<(std::ostream& out, const PassCase& c) { return out << c.what; }

class PassingATrigger : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// Reports are counted per pair of objects, not per pair of Box2D shapes: the enter belongs to the
// first part that touches the gate and the exit to the last that leaves it. Counting shapes
// instead would give a capsule up to three enters.
TEST_P(PassingATrigger, GivesOneEnterOneStayPerStepAndOneExitToEachSide) {
    GameObject& gate = Make("gate", {0.0f, 0.0f});
    gate.AddComponent<BoxCollider2D>(Vec2(1.0f, 4.0f)).SetTrigger(true);
    GameObject& mover = Make("mover", {-3.0f, 0.0f});
    GetParam().shape(mover);
    if (GetParam().simulated) {
        // 5 units per second over a 0.02 s step is 0.1 units, the same pace as the
        // transform-driven branch, so one step count serves both.
        mover.AddComponent<Rigidbody2D>().SetVelocity({5.0f, 0.0f});
    } else {
        mover.AddComponent<Probe>(nullptr, "mover").onFixedUpdate = [](Probe& p) {
            MoveTo(p.gameObject(), At(p.gameObject()) + Vec2(0.1f, 0.0f));
        };
    }

    Steps(60);  // 6 units: from x = −3 to x = 3, through the gate and out

    for (GameObject* side : {&gate, &mover}) {
        const Contacts& c = Recorder(*side);
        EXPECT_EQ(c.enters, 1) << side->Name();
        EXPECT_EQ(c.exits, 1) << side->Name();
        // A loose lower bound, as the shapes differ in width. The upright capsule overlaps the
        // gate from x = −0.8 to 0.8, about 16 steps.
        EXPECT_GT(c.stays, 5) << side->Name();
    }
    // Every step in contact has to tell both sides, so neither may count more stays than the
    // other.
    EXPECT_EQ(Recorder(gate).stays, Recorder(mover).stays);
    // In order: enter, then stays only, then exit — nothing interleaved.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "gate: enter mover");
    EXPECT_EQ(trace.back(), "mover: exit gate");
}

INSTANTIATE_TEST_SUITE_P(
    ShapesMadeOfSeveralParts, PassingATrigger,
    ::testing::Values(
        PassCase{"upright capsule (box and two circles) moved by its transform",
                 [](GameObject& o) { o.AddComponent<CapsuleCollider2D>(Vec2(0.6f, 2.0f)); }, false},
        PassCase{"lying capsule, simulated",
                 [](GameObject& o) {
                     // Lying down, the parts arrive one after another: the leading circle touches
                     // at x = −1.5 and the trailing one only at about −0.1, shortly before the
                     // leading one leaves. The contact must not break or begin anew in between.
                     o.AddComponent<CapsuleCollider2D>(Vec2(2.0f, 0.6f), CapsuleDirection2D::Horizontal);
                 },
                 true},
        PassCase{"zig-zag thick edge of three segments",
                 [](GameObject& o) {
                     // All three segments span x from −0.5 to 0.5, so they reach the gate
                     // together: several touches beginning in one step still have to make one
                     // enter.
                     o.AddComponent<EdgeCollider2D>(
                         std::vector<Vec2>{{-0.5f, -1.0f}, {0.5f, -0.3f}, {-0.5f, 0.3f}, {0.5f, 1.0f}}, 0.1f);
                 },
                 false},
        PassCase{"two colliders on one object",
                 [](GameObject& o) {
                     // Here the parts are separate components, one above and one below the centre,
                     // so the count has to be kept by object and not by collider.
                     o.AddComponent<CircleCollider2D>(0.3f).SetOffset({0.0f, 0.5f});
                     o.AddComponent<BoxCollider2D>(Vec2(0.5f)).SetOffset({0.0f, -0.5f});
                 },
                 true}));

TEST_F(PhysicsTest, ASolidObjectHitTwiceReportsEachTimeItIsTouchedAfresh) {
    // Between two walls: one hit per arrival, however many edges each wall is made of.
    GameObject& left = Make("left", {-2.0f, 0.0f});
    // The two edges join at y = 0, right where the ball arrives, so it touches both at once and a
    // count per edge would give two hits.
    left.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{0.0f, -2.0f}, {0.0f, 0.0f}, {0.0f, 2.0f}}, 0.1f);
    GameObject& right = Make("right", {2.0f, 0.0f});
    right.AddComponent<BoxCollider2D>(Vec2(0.2f, 4.0f));
    GameObject& ball = Make("ball", {0.0f, 0.0f});
    ball.AddComponent<CapsuleCollider2D>(Vec2(0.5f, 1.0f)).SetMaterial({0.0f, 1.0f});
    auto& body = ball.AddComponent<Rigidbody2D>();
    // Without turning, the capsule keeps its half width of 0.25 towards the walls, on which the
    // distances below rely.
    body.SetFreezeRotation(true);
    body.SetVelocity({10.0f, 0.0f});

    // 13 units of travel: 1.65 to the right wall, 3.3 to the left, 3.3 right, 3.3 left.
    Steps(65);

    // The fourth hit comes after 11.55 units and a fifth would need 14.85, so 13 units end clearly
    // between them. Both sides hear each hit, hence the ball's count is the sum of the walls'.
    EXPECT_EQ(Recorder(ball).hits, Recorder(left).hits + Recorder(right).hits);
    EXPECT_EQ(Recorder(right).hits, 2);
    EXPECT_EQ(Recorder(left).hits, 2);
}

// The two items lie at the same spot and are both triggers, so only the filter keeps them quiet.
// Box2D lets a pair meet only if each side's mask accepts the other's category, so the items'
// masks are enough and the player keeps its default one.
TEST_F(PhysicsTest, CategoriesKeepItemsFromReportingEachOther) {
    constexpr std::uint16_t kPlayer = 0x0002, kItem = 0x0004;
    GameObject& player = Make("player", {0.0f, 0.0f});
    auto& reach = player.AddComponent<CircleCollider2D>(1.0f);
    reach.SetTrigger(true);
    reach.SetCategory(kPlayer);
    for (const char* name : {"item1", "item2"}) {
        auto& item = Make(name, {0.2f, 0.0f}).AddComponent<BoxCollider2D>();
        item.SetTrigger(true);
        item.SetCategory(kItem);
        // The ~ promotes its operand to int, so the result is cast back to the 16 bits of a mask.
        item.SetMask(static_cast<std::uint16_t>(kAllCategories & ~kItem));
    }
    Steps(1);
    // The order between the two pairs is left open, but the list is complete: a report between the
    // items would be a ninth entry and fail.
    EXPECT_THAT(trace, ::testing::UnorderedElementsAre("player: enter item1", "item1: enter player",
                                                       "player: enter item2", "item2: enter player",
                                                       "player: stay item1", "item1: stay player",
                                                       "player: stay item2", "item2: stay player"));
}

// ---- Bodies at rest ----------------------------------------------------------------------------

// Box2D lets bodies at rest sleep, and wakes none for a shape the game creates or moves.
struct RestCase {
    const char* what;
    std::function<void(PhysicsTest&, GameObject& wall)> change;  // made after two seconds at rest
    Trace expected;                                              // the reports of the next step
};

std::ostream& operator<<(std::ostream& out, const RestCase& c) { return out << c.what; }

class AtRest : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

// Ball, gate and wall start 10 units or more apart, so nothing touches until the change brings
// something onto the ball or the gate. The report is due in the very next step, not once a body
// happens to wake.
TEST_P(AtRest, BodiesHearWhatComesToThem) {
    GameObject& ball = Make("ball", {0.0f, 0.0f});
    ball.AddComponent<CircleCollider2D>(0.5f);
    ball.AddComponent<Rigidbody2D>();
    GameObject& gate = Make("gate", {10.0f, 0.0f});
    gate.AddComponent<BoxCollider2D>().SetTrigger(true);
    gate.AddComponent<Rigidbody2D>(BodyMode::TransformDriven);
    GameObject& wall = Make("wall", {-10.0f, 0.0f});
    wall.AddComponent<BoxCollider2D>();
    // 100 steps of 0.02 s are two seconds, longer than Box2D waits before it lets a still body
    // sleep.
    Steps(100);
    ASSERT_TRUE(trace.empty());

    GetParam().change(*this, wall);
    Steps(1);

    EXPECT_EQ(trace, GetParam().expected);
}

// The last two rows pair a transform-driven body with a collider that has no body, once moved and
// once newly created, so neither side is simulated. In each row the side created first is named
// first.
INSTANTIATE_TEST_SUITE_P(
    TwoSecondsStill, AtRest,
    ::testing::Values(
        RestCase{"a fixed solid moved onto a simulated body",
                 [](PhysicsTest&, GameObject& wall) { PhysicsTest::MoveTo(wall, {0.0f, 0.0f}); },
                 {"ball: hit wall", "wall: hit ball"}},
        RestCase{"a fixed solid moved into a transform-driven trigger",
                 [](PhysicsTest&, GameObject& wall) { PhysicsTest::MoveTo(wall, {10.0f, 0.0f}); },
                 {"gate: enter wall", "wall: enter gate", "gate: stay wall", "wall: stay gate"}},
        RestCase{"a fixed solid created in a transform-driven trigger",
                 [](PhysicsTest& test, GameObject&) { test.Make("new", {10.0f, 0.0f}).AddComponent<BoxCollider2D>(); },
                 {"gate: enter new", "new: enter gate", "gate: stay new", "new: stay gate"}}));

TEST_F(PhysicsTest, ABodyAtRestMovesWhenWhatHeldItGoesOrGravityTurns) {
    physics.SetGravity({0.0f, -9.81f});
    GameObject& shelf = Make("shelf", {0.0f, 0.0f});
    shelf.AddComponent<BoxCollider2D>(Vec2(2.0f, 0.2f));
    GameObject& floor = Make("floor", {10.0f, 0.0f});
    floor.AddComponent<BoxCollider2D>(Vec2(2.0f, 0.2f));
    std::vector<GameObject*> boxes;
    for (const float x : {0.0f, 10.0f}) {
        // The box's bottom starts at 0.15, a little above the top of its support at 0.1, so it
        // drops and settles near y = 0.35.
        GameObject& box = Make("box", {x, 0.4f});
        box.AddComponent<BoxCollider2D>(Vec2(0.5f));
        box.AddComponent<Rigidbody2D>();
        // Both boxes are named "box", so they are kept by pointer instead of being looked up by
        // name.
        boxes.push_back(&box);
    }
    Steps(100);
    const float resting = At(*boxes[0]).y;
    ASSERT_NEAR(resting, 0.36f, 0.02f);

    MoveTo(shelf, {0.0f, -3.0f});
    Steps(20);  // 0.4 s: 0.78 of a free fall
    EXPECT_LT(At(*boxes[0]).y, resting - 0.5f) << "the shelf went from under it";
    // The second box is the control: its floor did not move, so it has to stay where it was.
    EXPECT_NEAR(At(*boxes[1]).y, resting, 1e-4f);

    // The second box has been still for over two seconds, so it has to be woken for the new
    // gravity to lift it. 20 steps again give about 0.78 units, well over the 0.5 asked for.
    physics.SetGravity({0.0f, 9.81f});
    Steps(20);
    EXPECT_GT(At(*boxes[1]).y, resting + 0.5f) << "gravity turned";
}

// ---- Place in the frame ------------------------------------------------------------------------

TEST_F(PhysicsTest, ReportsComeAfterFixedUpdateAndBeforeFixedStepWaits) {
    Probe& probe = AddProbe(engine, trace, "p");
    // The probe is passed as a parameter and not captured: the lambda is a temporary, gone by the
    // time the coroutine resumes, while its parameters live on in the coroutine's frame.
    probe.StartRoutine([](Probe& self) -> Routine {
        co_await NextFixedStep{};
        self.Note("after the step");
    }(probe));
    Make("a", {0.0f, 0.0f}).AddComponent<CircleCollider2D>().SetTrigger(true);
    Make("b", {0.0f, 0.0f}).AddComponent<CircleCollider2D>();
    // Drops what the setup noted, so the trace holds this one frame only.
    trace.clear();

    // A frame exactly one fixed step long runs one step, so each stage shows up once.
    engine.Frame(Time::kFixedStep);

    EXPECT_EQ(trace, (Trace{"p.Start", "p.FixedUpdate", "a: enter b", "b: enter a", "a: stay b", "b: stay a",
                            "p.after the step", "p.Update", "p.LateUpdate"}));
}

// An exception thrown by one component must stop neither the other components of its object nor
// the partner's report. It ends up in the engine's log with the callback, the object and the
// message.
TEST_F(PhysicsTest, AFailingCallbackIsLoggedAndTheOtherSideStillHearsIt) {
    struct Throws : Component {
        void OnTriggerEnter(GameObject&) override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> log;
    CaptureLog(engine, log);
    GameObject& a = Make("a", {0.0f, 0.0f});
    a.AddComponent<Throws>();
    a.AddComponent<CircleCollider2D>().SetTrigger(true);
    Make("b", {0.0f, 0.0f}).AddComponent<CircleCollider2D>();

    Steps(1);

    EXPECT_TRUE(Contains(trace, "a: enter b")) << "a's other components still hear it";
    EXPECT_TRUE(Contains(trace, "b: enter a"));
    EXPECT_TRUE(Contains(log, "error: OnTriggerEnter of 'a' failed: boom"));
}

TEST_F(PhysicsTest, DisabledComponentsHearNothingButTheOthersOfTheirObjectDo) {
    GameObject& a = Make("a", {0.0f, 0.0f});
    a.AddComponent<CircleCollider2D>().SetTrigger(true);
    Trace quiet;
    // A second recorder on the same object with a trace of its own, so its silence can be told
    // apart from the reports of the enabled one that Make gave the object.
    a.AddComponent<Contacts>(&quiet).SetEnabled(false);
    Make("b", {0.0f, 0.0f}).AddComponent<CircleCollider2D>();
    Steps(1);
    EXPECT_TRUE(Contains(trace, "a: enter b"));
    EXPECT_TRUE(quiet.empty());
}

}  // namespace
}  // namespace ruvo::testing
