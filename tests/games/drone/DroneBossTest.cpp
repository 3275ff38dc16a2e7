// The boss's pieces on their own: the phase loop and its durations, the boss's life, bombs
// leaving the arena, the turn test and the phase hub kept per scene; and the terrace change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/drone/BombFollowTarget.h"
#include "games/drone/BossCornerBehavior.h"
#include "games/drone/BossPhasesHandler.h"
#include "games/drone/IdleBehavior.h"
#include "games/drone/PhaseEvents.h"
#include "games/drone/TerraceChanger.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "tests/games/drone/DroneHost.h"

namespace ruvo::testing {
namespace {

// Every run in these tests advances by this step, so a duration in seconds maps to a fixed number
// of frames.
constexpr double kStep = 1.0 / 60.0;

// A behaviour that reports completion after a given time, or never (a negative one).
class TimedBehavior : public Component {
public:
    // Must be set before the time in completesAfter is up, because Update raises through it
    // without a check; BossWorld::Phase does so.
    Ref<PhaseEvents> events;
    float completesAfter = -1.0f;

protected:
    // Age counts from the latest enabling, so time spent in other phases does not bring completion
    // nearer.
    void OnEnable() override { age_ = 0.0f; }
    void Update() override {
        age_ += engine().time().DeltaTime();
        // A raised completion is remembered in done_, which enabling does not clear, so one
        // behaviour reports at most once.
        if (completesAfter >= 0.0f && age_ >= completesAfter && !done_) {
            done_ = true;
            events->OnPhaseComplete.Raise();
        }
    }

private:
    float age_ = 0.0f;
    bool done_ = false;
};

// A bare scene holding a phase hub and a boss, without the game around them. The engine is
// declared first because the members after it are initialised from it in order; they are
// references to objects made through it and must not be used after it is gone.
struct BossWorld {
    Engine engine;
    PhaseEvents& events = engine.CreateObject("PhaseEvents").AddComponent<PhaseEvents>();
    GameObject& boss = engine.CreateObject("Boss");
    BossPhasesHandler& handler = boss.AddComponent<BossPhasesHandler>();

    TimedBehavior& Phase(std::string name, float duration, float completesAfter) {
        auto& behavior = boss.AddComponent<TimedBehavior>();
        // Added switched off: enabling a behaviour is left to the handler, and the tests count
        // which ones are on.
        behavior.SetEnabled(false);
        behavior.events = events;
        behavior.completesAfter = completesAfter;
        handler.phases.push_back({std::move(name), behavior, duration});
        return behavior;
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it, a quotient falling just under a
        // whole number, such as 293.9999 for 4.9 s, would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) engine.Frame(kStep);
    }
};

// The clock runs 4.9, 5.1, 10.1 and 12.2 s. The first phase must hold past its completion at 1 s,
// the second must end although it never completes, and the third, entered at about 10 s, ends on
// its own completion about 2 s later.
TEST(BossPhases, ADurationEndsThePhaseWhateverItsBehaviourDid) {
    BossWorld world;
    world.handler.phaseEvents = world.events;
    world.Phase("early", 5.0f, 1.0f);     // completes early: ignored
    world.Phase("never", 5.0f, -1.0f);    // never completes
    world.Phase("on its own", 0.0f, 2.0f);  // no duration: ends on completion
    world.handler.MatchStarted();
    world.Run(4.9);
    EXPECT_EQ(world.handler.CurrentPhaseIndex(), 0);
    world.Run(0.2);
    EXPECT_EQ(world.handler.CurrentPhaseIndex(), 1);
    world.Run(5.0);
    EXPECT_EQ(world.handler.CurrentPhaseIndex(), 2);
    world.Run(2.1);
    EXPECT_EQ(world.handler.CurrentPhaseIndex(), 0) << "the list loops";
    int enabled = 0;
    // Each flag adds 0 or 1, so a total of 1 shows that the phases already left were switched off
    // again.
    for (const BossPhase& phase : world.handler.phases) enabled += phase.behavior->Enabled();
    EXPECT_EQ(enabled, 1);
    world.handler.MatchEnded();
    // Ten seconds is twice the first phase's duration, so a handler still running would have moved
    // on.
    world.Run(10.0);
    EXPECT_EQ(world.handler.CurrentPhaseIndex(), 0) << "stopped with its match";
}

TEST(BossPhases, EachArrivingHitTakesTenLifeWithoutALowerBound) {
    BossWorld world;
    std::vector<float> lives;
    struct Listener : Component {
        std::vector<float>* lives = nullptr;
        void Heard(float life) { lives->push_back(life); }
    };
    auto& listener = world.engine.CreateObject("Listener").AddComponent<Listener>();
    listener.lives = &lives;
    // Subscribed before the match starts, because the start itself announces full life and that is
    // the first entry expected.
    world.handler.OnLifeChanged.Subscribe(&listener, &Listener::Heard);
    world.handler.MatchStarted();
    GameObject& hit = world.engine.CreateObject("Hit");
    hit.SetTag(BossPhasesHandler::kHitTag);
    GameObject& other = world.engine.CreateObject("Bomb");
    // This object carries no hit tag and must add no entry: the twelve are the start and eleven
    // hits.
    world.handler.OnTriggerEnter(other);
    for (int i = 0; i < 11; ++i) world.handler.OnTriggerEnter(hit);
    ASSERT_EQ(lives.size(), 12u);
    EXPECT_EQ(lives.front(), 100.0f);
    // Entry 0 is the start at 100, so entry 10 follows ten hits: 100 − 10 × 10 = 0. The eleventh
    // goes on to −10.
    EXPECT_EQ(lives[10], 0.0f);
    EXPECT_EQ(lives.back(), -10.0f);
    world.handler.MatchStarted();
    EXPECT_EQ(world.handler.Life(), 100.0f) << "every boss match starts at full life";
}

TEST(BossPhases, APoppedBalloonSendsAHitOnlyInTheChargePhase) {
    BossWorld world;
    world.handler.phaseEvents = world.events;
    // The prefab's name is what the search below looks for, so a sent hit shows up as an object
    // called "Hit".
    world.handler.baloonHitVfxPrefab = {"Hit", [](GameObject&) {}};
    world.Phase("Boss Bombing", 1.0f, -1.0f);
    world.Phase(BossPhasesHandler::kChargePhaseName, 1.0f, -1.0f);
    world.handler.MatchStarted();
    const auto hits = [&] { return world.engine.FindObject("Hit") != nullptr; };
    world.handler.BaloonCollected({1.0f, 2.0f, 0.0f});
    // A frame passes before the check, so a hit that appeared late would still be caught.
    world.engine.Frame(kStep);
    EXPECT_FALSE(hits());
    // Just over the first phase's 1 s and well short of the 2 s at which the charge phase would
    // end too.
    world.Run(1.05);
    ASSERT_EQ(world.handler.CurrentPhaseName(), BossPhasesHandler::kChargePhaseName);
    world.handler.BaloonCollected({1.0f, 2.0f, 0.0f});
    EXPECT_TRUE(hits());
}

TEST(BombFollowTarget, ABombThatLeavesTheArenaIsRemoved) {
    Engine engine;
    GameObject& arenaObject = engine.CreateObject("Arena");
    Arena& arena = arenaObject.AddComponent<Arena>();
    arena.size = {20.0f, 11.0f};
    GameObject& drone = engine.CreateObject("Drone");
    drone.transform().SetPosition({9.0f, 0.0f, 0.0f});
    GameObject& bomb = engine.CreateObject("Bomb");
    auto& homing = bomb.AddComponent<BombFollowTarget>();
    homing.target = drone;
    homing.parentRect = arena;
    // After half a second the bomb stops homing, and nothing then turns it back towards the drone
    // at x = 9, one unit inside the right edge.
    homing.followDuration = 0.5f;
    // The reference turns false once the bomb is destroyed, which ends the loop early; six seconds
    // is the limit.
    const Ref<GameObject> watched(&bomb);
    for (int i = 0; i < 60 * 6 && watched; ++i) {
        drone.transform().SetPosition({9.0f, 0.0f, 0.0f});
        engine.Frame(kStep);
    }
    EXPECT_FALSE(watched) << "without an explosion it flies on, out of the arena, and goes";
}

TEST(TerraceChanger, MovesToTheNextHeightOverTwoSecondsAndStaysAtTheLast) {
    Engine engine;
    GameObject& wrapper = engine.CreateObject("Terraces");
    wrapper.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& changer = wrapper.AddComponent<TerraceChanger>();
    changer.terracesWrapper = wrapper;
    // A linear curve makes the half-time height easy to work out: from 1 to −9.2 is −10.2, so
    // after one second y is 1 − 5.1 = −4.1. The tolerance of 0.1 leaves room for one frame's move,
    // 10.2 / 120 = 0.085.
    changer.terraceChangeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    changer.ProceedLevel();
    for (int i = 0; i < 60; ++i) engine.Frame(kStep);
    EXPECT_NEAR(wrapper.transform().LocalPosition().y, 1.0f + (-9.2f - 1.0f) / 2.0f, 0.1f);
    for (int i = 0; i < 60; ++i) engine.Frame(kStep);
    EXPECT_NEAR(wrapper.transform().LocalPosition().y, -9.2f, 0.1f);
    EXPECT_FALSE(changer.IsChanging());
    changer.ProceedLevel();
    EXPECT_FALSE(changer.IsChanging()) << "nothing past the last height";
    EXPECT_EQ(changer.CurrentTerraceIndex(), 1);
}

TEST(BossCornerBehavior, ARotationAndItsNegativeAreTheSameTurn) {
    const Quat q = math::Euler({0.0f, 0.0f, 135.0f});
    // Negating all four components gives the same rotation, so comparing them one by one would
    // call an arrived boss still turning. One degree of real difference must still count.
    const Quat negative(-q.w, -q.x, -q.y, -q.z);
    EXPECT_TRUE(BossCornerBehavior::SameTurn(q, negative));
    EXPECT_TRUE(BossCornerBehavior::SameTurn(q, q));
    EXPECT_FALSE(BossCornerBehavior::SameTurn(q, math::Euler({0.0f, 0.0f, 134.0f})));
}

TEST(PhaseEventsHub, TwoModulesNeverHearEachOthersPhases) {
    DroneHost first, second;
    first.Start(DroneHost::Config("PHASE_ENABLED_RANDOM"));
    second.Start(DroneHost::Config("PHASE_ENABLED_RANDOM"));
    // Raised in the first scene alone. A hub shared across the process would start the second
    // spawner as well.
    first.engine().FindObjectOfType<PhaseEvents>()->OnPhaseAction.Raise(std::string(phase_action::kStartBaloonSpawn));
    EXPECT_TRUE(first.Spawner().IsSpawning());
    EXPECT_FALSE(second.Spawner().IsSpawning());
}

}  // namespace
}  // namespace ruvo::testing
