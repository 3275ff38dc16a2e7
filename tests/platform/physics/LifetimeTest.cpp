// Destroying, deactivating and disabling colliders: out of the world at once, one exit to the
// partner at the next dispatch point, never reported again; and callbacks that create and
// destroy objects.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace ruvo::testing {
namespace {

// ---- Taking a collider out --------------------------------------------------------------------

struct RemovalCase {
    const char* how;
    std::function<void(Engine&, GameObject& item)> remove;
    bool inFixedUpdate;  // else from Update, between fixed steps
    Trace expected;      // from the frame of the removal on, with the frames marked
};

std::ostream& operator<<(std::ostream& out, const RemovalCase& c) {
    return out << c.how << (c.inFixedUpdate ? " in FixedUpdate" : " in Update");
}

void DestroyItem(Engine& e, GameObject& item) { e.Destroy(item); }
void DestroyParent(Engine& e, GameObject& item) { e.Destroy(item.transform().Parent()->gameObject()); }
void Deactivate(Engine&, GameObject& item) { item.SetActive(false); }
void DeactivateParent(Engine&, GameObject& item) { item.transform().Parent()->gameObject().SetActive(false); }
void DisableCollider(Engine&, GameObject& item) { item.GetComponent<Collider2D>()->SetEnabled(false); }

class RemovingACollider : public PhysicsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovingACollider, EndsItsContactsAtOnceWithOneExitToThePartner) {
    const RemovalCase& c = GetParam();
    GameObject& holder = engine.CreateObject("holder");
    GameObject& item = Make("item", {0.0f, 0.0f}, &holder.transform());
    item.AddComponent<BoxCollider2D>().SetTrigger(true);
    item.AddComponent<Probe>(&trace, "item");
    GameObject& player = Make("player", {0.2f, 0.0f});
    player.AddComponent<CircleCollider2D>();
    Steps(1);  // entered
    trace.clear();

    bool armed = true;
    auto& remover = engine.CreateObject("remover").AddComponent<Probe>(nullptr, "remover");
    const auto act = [&](Probe&) {
        if (armed) c.remove(engine, item);
        armed = false;
    };
    (c.inFixedUpdate ? remover.onFixedUpdate : remover.onUpdate) = act;
    for (int frame = 1; frame <= 3; ++frame) {
        trace.push_back("frame " + std::to_string(frame));
        engine.Frame(Time::kFixedStep);
    }
    // Whatever is left must stay quiet, and the player reports nothing more of the item.
    EXPECT_EQ(trace, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, RemovingACollider,
    ::testing::Values(
        // Destroyed: the exit reaches the partner before the item is disabled and freed.
        RemovalCase{"Destroy", DestroyItem, true,
                    {"frame 1", "item.FixedUpdate", "player: exit item", "item.OnDisable", "item.OnDestroy",
                     "frame 2", "frame 3"}},
        RemovalCase{"Destroy", DestroyItem, false,
                    {"frame 1", "item.FixedUpdate", "item: stay player", "player: stay item", "item.Update",
                     "player: exit item", "item.OnDisable", "item.OnDestroy", "frame 2", "frame 3"}},
        RemovalCase{"Destroy of the parent", DestroyParent, false,
                    {"frame 1", "item.FixedUpdate", "item: stay player", "player: stay item", "item.Update",
                     "player: exit item", "item.OnDisable", "item.OnDestroy", "frame 2", "frame 3"}},
        // Deactivated: the exit comes after the next step, to the partner only.
        RemovalCase{"SetActive(false)", Deactivate, true,
                    {"frame 1", "item.FixedUpdate", "item.OnDisable", "player: exit item", "frame 2", "frame 3"}},
        RemovalCase{"SetActive(false) of the parent", DeactivateParent, false,
                    {"frame 1", "item.FixedUpdate", "item: stay player", "player: stay item", "item.Update",
                     "item.OnDisable", "frame 2", "player: exit item", "frame 3"}},
        // Only the collider disabled: its object still acts and hears the exit too.
        RemovalCase{"disabling the collider", DisableCollider, true,
                    {"frame 1", "item.FixedUpdate", "item: exit player", "player: exit item", "item.Update", "item.LateUpdate",
                     "frame 2", "item.FixedUpdate", "item.Update", "item.LateUpdate", "frame 3",
                     "item.FixedUpdate", "item.Update", "item.LateUpdate"}}));

TEST_F(PhysicsTest, ADestroyedBrickCollidesNoMoreInLaterStepsOfTheSameFrame) {
    // Two balls in a column, passing through each other; the first smashes the brick.
    constexpr std::uint16_t kBall = 0x0002;
    GameObject& brick = Make("brick", {0.0f, 1.0f});
    brick.AddComponent<BoxCollider2D>(Vec2(2.0f, 0.2f));
    Recorder(brick).onHit = [&](Contacts& self, GameObject&) { engine.Destroy(self.gameObject()); };
    for (const auto& [name, y] : {std::pair{"first", 0.0f}, std::pair{"second", -0.6f}}) {
        GameObject& ball = Make(name, {0.0f, y});
        auto& shape = ball.AddComponent<CircleCollider2D>(0.2f);
        shape.SetCategory(kBall);
        shape.SetMask(static_cast<std::uint16_t>(kAllCategories & ~kBall));
        ball.AddComponent<Rigidbody2D>().SetVelocity({0.0f, 10.0f});
    }

    engine.Frame(0.3);  // 15 fixed steps in one frame: the second ball reaches y = 2.4

    // The ball hears of the brick even though the brick's own callback destroyed it first.
    EXPECT_EQ(trace, (Trace{"brick: hit first", "first: hit brick"}));
    EXPECT_GT(At(*engine.FindObject("second")).y, 2.0f);
    EXPECT_EQ(engine.FindObject("brick"), nullptr);
}

// ---- Callbacks that change the world ---------------------------------------------------------

TEST_F(PhysicsTest, ACallbackDestroyingTheOtherEndsItsReportsAndGivesOneExitAtTheEndOfTheFrame) {
    GameObject& player = Make("player", {0.0f, 0.0f});
    player.AddComponent<CircleCollider2D>(1.0f).SetTrigger(true);
    Recorder(player).onEnter = [&](Contacts&, GameObject& item) { engine.Destroy(item); };
    for (const char* name : {"a", "b"}) Make(name, {0.5f, 0.0f}).AddComponent<CircleCollider2D>(0.2f);

    Steps(3);

    // The items never hear of the player (doomed before their turn), no stay names them, and
    // each exit comes once, at the end of the frame, in the order they were destroyed.
    ASSERT_EQ(trace.size(), 4u);
    const std::string first = trace[0].substr(trace[0].size() - 1);
    const std::string second = first == "a" ? "b" : "a";
    EXPECT_EQ(trace, (Trace{"player: enter " + first, "player: enter " + second, "player: exit " + first,
                            "player: exit " + second}));
}

TEST_F(PhysicsTest, AnObjectDestroyedByAnEndOfFrameExitStillGivesItsPartnersTheirExit) {
    GameObject& a = Make("a", {0.0f, 0.0f});
    GameObject& d = Make("d", {0.5f, 0.0f});
    GameObject& y = Make("y", {10.0f, 0.0f});
    GameObject& z = Make("z", {10.5f, 0.0f});
    for (GameObject* o : {&a, &d, &y, &z}) o->AddComponent<BoxCollider2D>().SetTrigger(true);
    Steps(1);
    Recorder(a).onExit = [&](Contacts&, GameObject& other) {
        if (other.Name() == "d") engine.Destroy(y);
    };
    engine.Destroy(d);
    engine.Frame(0.0);  // no fixed step: d's exits are told at the end of the frame
    EXPECT_EQ(Recorder(a).exits, 1);
    EXPECT_EQ(Recorder(z).exits, 1) << "y, destroyed while d's exits were told, left z too";
}

TEST_F(PhysicsTest, ObjectsCreatedInACallbackJoinTheWorldForTheNextStep) {
    GameObject& spawner = Make("spawner", {0.0f, 0.0f});
    spawner.AddComponent<BoxCollider2D>(Vec2(4.0f)).SetTrigger(true);
    int spawned = 0;
    Recorder(spawner).onEnter = [&](Contacts&, GameObject& other) {
        if (other.Name() != "seed" || spawned++ > 0) return;
        GameObject& child = Make("child", {1.0f, 1.0f});
        child.AddComponent<CircleCollider2D>(0.3f);
        child.AddComponent<Rigidbody2D>();
        engine.Destroy(other);
    };
    Make("seed", {0.0f, 0.0f}).AddComponent<CircleCollider2D>(0.3f);

    Steps(1);
    EXPECT_EQ(trace, (Trace{"spawner: enter seed", "spawner: exit seed"}));
    trace.clear();
    Steps(1);
    EXPECT_EQ(trace, (Trace{"spawner: enter child", "child: enter spawner", "spawner: stay child", "child: stay spawner"}));
}

TEST_F(PhysicsTest, ACallbackDisablingItsColliderDropsTheReportsStillWaitingInTheBatch) {
    GameObject& a = Make("a", {0.0f, 0.0f});
    auto& shape = a.AddComponent<CircleCollider2D>();
    shape.SetTrigger(true);
    Recorder(a).onEnter = [&](Contacts&, GameObject&) { shape.SetEnabled(false); };
    Make("b", {0.1f, 0.0f}).AddComponent<CircleCollider2D>(0.2f);
    Make("c", {-0.1f, 0.0f}).AddComponent<CircleCollider2D>(0.2f);

    Steps(2);

    // The report being delivered still reaches both sides; the second pair's enter, due later in
    // the same batch, is dropped, and only what was entered is exited.
    ASSERT_FALSE(trace.empty());
    const std::string first = trace[0].substr(trace[0].size() - 1);
    EXPECT_EQ(trace, (Trace{"a: enter " + first, first + ": enter a", "a: exit " + first, first + ": exit a"}));
}

TEST_F(PhysicsTest, AScaleChangeWhileTouchingNeitherExitsNorEntersAgain) {
    GameObject& zone = Make("zone", {0.0f, 0.0f});
    zone.AddComponent<BoxCollider2D>().SetTrigger(true);
    Make("visitor", {0.3f, 0.0f}).AddComponent<CircleCollider2D>(0.1f);
    Steps(1);
    trace.clear();

    zone.transform().SetLocalScale({1.5f, 1.5f, 1.0f});  // shapes rebuilt at the next sync
    Steps(1);

    EXPECT_EQ(trace, (Trace{"zone: stay visitor", "visitor: stay zone"}));
}

TEST_F(PhysicsTest, APersistentObjectHearsTheExitOfObjectsClosedWithTheirScene) {
    engine.RegisterScene("next", [](Engine&) {});
    GameObject& keeper = Make("keeper", {0.0f, 0.0f});
    keeper.AddComponent<CircleCollider2D>().SetTrigger(true);
    engine.MarkPersistent(keeper);
    Make("local", {0.0f, 0.0f}).AddComponent<CircleCollider2D>();
    Steps(1);
    trace.clear();

    engine.LoadScene("next");
    Steps(2);

    EXPECT_EQ(trace, (Trace{"keeper: stay local", "local: stay keeper", "keeper: exit local"}));
}

TEST_F(PhysicsTest, TheEngineCanBeTornDownWithContactsOpen) {
    auto other = std::make_unique<Engine>();
    Physics::Of(*other).SetGravity({0.0f, -10.0f});
    GameObject& floor = other->CreateObject("floor");
    floor.AddComponent<BoxCollider2D>(Vec2(10.0f, 1.0f));
    GameObject& crate = other->CreateObject("crate");
    crate.transform().SetPosition({0.0f, 1.0f, 0.0f});
    crate.AddComponent<BoxCollider2D>();
    crate.AddComponent<Rigidbody2D>();
    for (int i = 0; i < 10; ++i) other->Frame(Time::kFixedStep);
    EXPECT_NEAR(crate.transform().Position().y, 1.0f, 0.05f) << "resting on the floor";
    other.reset();  // freed with contacts touching: nothing may call back into freed objects
}

}  // namespace
}  // namespace ruvo::testing
