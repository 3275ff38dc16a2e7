// The Drone played end to end as the host plays it: calls by object and method name, frames of
// a fixed step, a fixed seed, the drone flown by forces to balloons the test reads off the
// scene; the assertions are on what the host receives and what the player sees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "games/drone/BombFollowTarget.h"
#include "games/drone/PhaseEvents.h"
#include "input/Arena.h"
#include "platform/Numeric.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "presentation/screens/MatchEndUI.h"
#include "platform/ui/Text.h"
#include "presentation/hud/AnnouncementUI.h"
#include "presentation/hud/TimerUI.h"
#include "tests/games/drone/DroneHost.h"

namespace ruvo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Each case holds a pair of forces for the horizontal axis and a pair for the vertical. All the
// weight on the first side means the left edge, and equal or absent forces mean the centre. The
// same 10 against 5 lifts the drone to the top with PRISMS but to two thirds of it, about 3.67,
// with PLATES, which need 15 against 5 for the top.
TEST(DroneEndToEnd, TheForcesPlaceTheDroneOnBothAxes) {
    struct Case {
        const char* sensor;
        float first, second, up, down;
        Vec2 expected;
    };
    // Arena 20 × 11: the left edge is x = −10, the top y = 5.5.
    for (const Case& c : {Case{"PLATES", 10, 0, 0, 0, {-10.0f, 0.0f}}, Case{"PLATES", 30, 30, 0, 0, {0.0f, 0.0f}},
                          Case{"PRISMS", 0, 0, 10, 5, {0.0f, 5.5f}}, Case{"PLATES", 0, 0, 15, 5, {0.0f, 5.5f}},
                          Case{"PLATES", 0, 0, 10, 5, {0.0f, 5.5f * 2.0f / 3.0f}}}) {
        DroneHost host;
        host.Start(fmt::format(R"({{"spawnPattern": "RANDOM", "platformSensorType": "{}"}})", c.sensor));
        // Two seconds give the drone time to reach its place, so the check reads where it rests
        // and not a point on the way.
        host.Drive(2.0, "setPlatformForces", DroneHost::Forces(c.first, c.second, c.up, c.down));
        const Vec3 at = host.Drone().transform().LocalPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.sensor << " " << c.first << "/" << c.second;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.sensor << " " << c.up << "/" << c.down;
    }
}

TEST(DroneEndToEnd, ARandomMatchCountsSpawnsAndPopsAndReportsTheAccuracy) {
    DroneHost host;
    ASSERT_TRUE(host.Start(DroneHost::Config("RANDOM", 1, 30)).Ok());
    // Difficulty 1: every 10 s, the first when the clock passes half of that.
    host.Fly({0.0f, 0.0f}, 4.8);
    // At 4.8 s the clock is still short of 5, half the interval; 0.4 s later it has passed it.
    EXPECT_TRUE(host.Baloons().empty());
    host.Fly({0.0f, 0.0f}, 0.4);
    ASSERT_EQ(host.Baloons().size(), 1u);
    ASSERT_TRUE(host.Pop(*host.Live()));
    EXPECT_NE(host.Live(), nullptr) << "a pop brings the next balloon at once";
    EXPECT_EQ(host.Stats().Stats().Score(), 50);
    // Added to the 5.2 s already flown, this goes well past the 30 s duration, so the clock ends
    // the match.
    host.Fly({0.0f, 0.0f}, 30.0);

    // The full list is matched in order, so a message that is missing, repeated or misplaced fails
    // here.
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_DRONE", "GameInitialized", "GameStarted",
                                          StartsWith("GameEnded_{")));
    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["baloonsCollected"], 1);
    const int spawned = stats["baloonsSpawned"];
    EXPECT_GE(spawned, 3);
    // One pop out of the number spawned, as a whole percentage: 4 spawned give 25. A half goes to
    // the even neighbour, so 8 spawned give 12.5 and are reported as 12.
    EXPECT_EQ(stats["CollectAccuracyPercentage"], RoundHalfEvenToInt(100.0f / static_cast<float>(spawned)));
    // The Drone's members come after the shared ones, in this order.
    const std::string text = host.Texts().back();
    // The order is read from the raw text because the parsed JSON object sorts its keys and would
    // hide the order sent.
    const auto collected = text.find("\"baloonsCollected\""), spawnedAt = text.find("\"baloonsSpawned\""),
               accuracy = text.find("\"CollectAccuracyPercentage\"");
    EXPECT_LT(text.find("\"Score\""), collected);
    EXPECT_LT(collected, spawnedAt);
    EXPECT_LT(spawnedAt, accuracy);
    EXPECT_TRUE(host.Baloons().empty()) << "the balloons are cleared at the end";
    const auto shown = host.engine().FindObjectOfType<MatchEndUI>()->ShownLines();
    EXPECT_THAT(shown, ElementsAre("Score: 50", StartsWith("Biggest Serie: "), StartsWith("Accuracy: ")));
}

TEST(DroneEndToEnd, AccuracyIsShownOnlyForRandomBalloons) {
    DroneHost host;
    host.Start(DroneHost::Config("CIRCLE_CLOCKWISE", 1, 5));
    host.Fly({0.0f, 0.0f}, 6.0);
    ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
    // The host still receives the member for a circle match; it is the end screen that leaves the
    // line out.
    EXPECT_TRUE(host.Report().contains("CollectAccuracyPercentage"));
    EXPECT_THAT(host.engine().FindObjectOfType<MatchEndUI>()->ShownLines(),
                ElementsAre("Score: 0", StartsWith("Biggest Serie: ")));
}

TEST(DroneEndToEnd, ARandomBalloonVanishesAfterItsLifetime) {
    DroneHost host;
    host.Start(DroneHost::Config("RANDOM", 10, 60));
    // Difficulty 10: the first at 0.875 s, living 1.45 s, vanishing 0.3 s later.
    host.Fly({0.0f, 0.0f}, 0.9);
    ASSERT_NE(host.Live(), nullptr);
    // A reference that notices destruction, since the balloon is to be asked about after it may be
    // gone.
    const Ref<Baloon> first = host.Live();
    // The flights add up to 2.3 s here, an age of 1.425 s, just inside the lifetime. At 2.4 s the
    // age is 1.525 s and the balloon has stopped; it vanishes at 0.875 + 1.45 + 0.3 = 2.625 s,
    // before the last check at 2.75 s.
    host.Fly({0.0f, 0.0f}, 1.4);
    EXPECT_TRUE(first->IsStarted());
    host.Fly({0.0f, 0.0f}, 0.1);
    EXPECT_FALSE(first->IsStarted());
    host.Fly({0.0f, 0.0f}, 0.35);
    EXPECT_FALSE(first.IsAlive());
}

TEST(DroneEndToEnd, ACircleWaveSpawnsTwelveBalloonsOneAtATimeThenPausesAndAnnounces) {
    DroneHost host;
    host.Start(DroneHost::Config("CIRCLE_COUNTERCLOCKWISE", 1, 120));
    host.Fly({0.0f, 0.0f}, 3.9);
    EXPECT_TRUE(host.Baloons().empty()) << "2 s of pause, the announcement, 2 s more";
    EXPECT_EQ(host.LoggedCount("Will Start Wave"), 1);
    // Brings the clock to 4.1 s, just past the two pauses of 2 s, so the first balloon is out.
    host.Fly({0.0f, 0.0f}, 0.2);
    std::vector<Vec2> places;
    for (int i = 0; i < 12; ++i) {
        const auto alive = host.Baloons();
        // Started balloons are counted, not the size of the list, because a popped one stays in
        // the scene while its burst plays.
        ASSERT_EQ(std::count_if(alive.begin(), alive.end(), [](Baloon* b) { return b->IsStarted(); }), 1)
            << "one at a time, balloon " << i;
        Baloon& baloon = *host.Live();
        // Measured from the spawner, so the circle's shape is checked wherever its centre lies.
        places.push_back(Vec2(baloon.transform().Position()) - Vec2(host.Spawner().transform().Position()));
        ASSERT_TRUE(host.Pop(baloon)) << i;
    }
    // The first at the top, then counter-clockwise 30° a step, radius 4.
    EXPECT_NEAR(places[0].x, 0.0f, 1e-4);
    EXPECT_NEAR(places[0].y, 4.0f, 1e-4);
    // Three steps of 30° make a quarter turn from the top, which counter-clockwise is the left
    // side, (−4, 0). Clockwise it would be (4, 0).
    EXPECT_NEAR(places[3].x, -4.0f, 1e-4);
    EXPECT_NEAR(places[3].y, 0.0f, 1e-4);
    EXPECT_EQ(host.Stats().Stats().baloonsSpawned(), 12);
    EXPECT_EQ(host.Stats().Stats().baloonsCollected(), 12);
    EXPECT_EQ(host.LoggedCount("FINISHED SPAWNING PATTERN"), 1);
    // The same wait of about 4 s comes before the second wave: nothing at 3.9 s, and its first
    // balloon, the thirteenth in the count, by 4.4 s.
    host.Fly({0.0f, 0.0f}, 3.9);
    EXPECT_TRUE(host.Live() == nullptr) << "the next wave waits";
    EXPECT_EQ(host.LoggedCount("Will Start Wave"), 2);
    host.Fly({0.0f, 0.0f}, 0.5);
    EXPECT_NE(host.Live(), nullptr);
    EXPECT_EQ(host.Stats().Stats().baloonsSpawned(), 13);
}

// Five stays of 0.083 s add up to over 0.4 s. If the time were carried from one stay to the next,
// the balloon would pop during the second.
TEST(DroneEndToEnd, HoveringMustLastATenthOfASecondInOneStay) {
    DroneHost host;
    host.Start(DroneHost::Config("CIRCLE_CLOCKWISE", 1, 120));
    host.Fly({0.0f, -4.0f}, 4.2);
    Baloon& baloon = *host.Live();
    const Vec2 at(baloon.transform().LocalPosition());
    // Park the drone right beside the balloon's trigger, then dip in and out.
    for (int stay = 0; stay < 5; ++stay) {
        host.Fly(at + Vec2{0.0f, -3.0f}, 0.5);
        // The drone is placed at once, and its targets are moved with it; otherwise it would begin
        // gliding back to the old target during the stay.
        host.Drone().transform().SetLocalPosition({at.x, at.y, 0.0f});
        host.Drone().targetX = at.x;
        host.Drone().targetY = at.y;
        host.Frames(5);  // 0.083 s inside
        host.Drone().transform().SetLocalPosition({at.x, at.y - 3.0f, 0.0f});
        host.Drone().targetY = at.y - 3.0f;
        // Lets the physics notice that the drone has left before the duration is read.
        host.Frames(2);
        ASSERT_TRUE(baloon.IsStarted()) << "stay " << stay;
        EXPECT_EQ(baloon.TriggerDuration(), 0.0f);
    }
    // One unbroken second is ten times what is needed, and it shows that the balloon could be
    // popped all along.
    host.Fly(at, 1.0);
    EXPECT_EQ(host.Stats().Stats().baloonsCollected(), 1);
}

TEST(DroneEndToEnd, APoppedBalloonIsRemovedOnceItsBurstHasPlayed) {
    DroneHost host;
    host.Start(DroneHost::Config("CIRCLE_CLOCKWISE", 1, 120));
    host.Fly({0.0f, 0.0f}, 4.2);
    const Ref<Baloon> baloon = host.Live();
    ASSERT_TRUE(host.Pop(*baloon));
    // The position is copied out before the flight begins, while the balloon still exists; it is
    // removed during these 0.5 s.
    host.Fly(Vec2(baloon->transform().LocalPosition()), 0.5);
    EXPECT_FALSE(baloon.IsAlive());
}

TEST(DroneEndToEnd, ANewStartClearsTheBalloonsOfTheLastMatch) {
    DroneHost host;
    host.Start(DroneHost::Config("CIRCLE_CLOCKWISE", 1, 120));
    host.Fly({0.0f, 0.0f}, 4.2);
    const Ref<Baloon> old = host.Live();
    ASSERT_TRUE(old);
    // Started over the running match, with no end in between, so the clearing has to be done by
    // the start itself.
    host.Start(DroneHost::Config("RANDOM", 1, 120));
    host.Frames(1);
    EXPECT_FALSE(old.IsAlive());
}

TEST(DroneEndToEnd, AnArenaWithoutRoomAwayFromTheDroneSkipsTheSpawnAndWarnsOnce) {
    DroneHost host;
    // With the drone at the centre, even a corner of this arena is only 1.5 × √2 ≈ 2.1 away from
    // it.
    host.engine().FindObjectOfType<Arena>()->size = {3.0f, 3.0f};
    host.Start(DroneHost::Config("RANDOM", 10, 30));
    host.Fly({0.0f, 0.0f}, 10.0);
    EXPECT_TRUE(host.Baloons().empty());
    // At difficulty 10 the first spawn is due at 0.875 s, so ten seconds hold several failed
    // tries, yet the warning is logged once. A skipped spawn is not counted either, which keeps it
    // out of the accuracy.
    EXPECT_EQ(host.LoggedCount("no room for a balloon away from the drone"), 1);
    EXPECT_EQ(host.Stats().Stats().baloonsSpawned(), 0);
}

TEST(DroneEndToEnd, TheSingleForceDrivesTheAnimatorsBeforeAndAfterAMatch) {
    DroneHost host;
    const Animator& animator = *host.engine().FindObjectOfType<DroneGameController>()->droneAnimator.Get();
    // No match has been started yet: the force must reach the animator from the moment the scene
    // is up.
    EXPECT_TRUE(host.Call(host.Manager(), "setForce", "12.5").Ok());
    EXPECT_EQ(animator.GetFloat("force"), 12.5f);
    host.Call(host.Manager(), "setForce", "not a number");
    // Text that is no number leaves the last good value standing instead of setting 0.
    EXPECT_EQ(animator.GetFloat("force"), 12.5f);
    host.Start(DroneHost::Config("RANDOM", 1, 1));
    host.Fly({0.0f, 0.0f}, 1.5);
    ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
    host.Call(host.Manager(), "setForce", "3");
    EXPECT_EQ(animator.GetFloat("force"), 3.0f);
    EXPECT_EQ(host.Drone().transform().LocalPosition(), Vec3(0.0f)) << "it does not move the drone";
}

TEST(DroneEndToEnd, ABossMatchHasNoClockAndEndsOnlyWithEnd) {
    DroneHost host;
    host.Start(DroneHost::Config("PHASE_ENABLED_RANDOM", 5, 5));
    // The configuration asks for 5 s, and the flights below take 61 s in all, so a working clock
    // would have ended this match long before.
    host.Fly({0.0f, 0.0f}, 1.0);
    EXPECT_TRUE(host.Boss().gameObject().ActiveInHierarchy());
    EXPECT_TRUE(host.Hud().bossLifeSlider->ActiveSelf());
    EXPECT_FALSE(host.engine().FindObjectOfType<TimerUI>() != nullptr);
    EXPECT_EQ(host.Hud().BossLife(), 100.0f);
    host.Fly({0.0f, 0.0f}, 60.0);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0);
    // The player's own way out is taken: Pause first, then End.
    ASSERT_EQ(host.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);
    ASSERT_EQ(host.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
    host.Frames(1);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1);
    EXPECT_FALSE(host.Boss().IsStarted());
    EXPECT_FALSE(host.Boss().gameObject().ActiveSelf());
    // Two lines, the score and the biggest series, as for the circle patterns: a boss match shows
    // no accuracy.
    EXPECT_EQ(host.engine().FindObjectOfType<MatchEndUI>()->ShownLines().size(), 2u);
}

TEST(DroneEndToEnd, TheBossAndItsGunsShowTheDronesHitForASecond) {
    DroneHost host;
    host.Start(DroneHost::Config("PHASE_ENABLED_RANDOM", 5));
    host.Frames(1);
    // This object has no tag the drone reacts to. The touch is still logged, by the object's name.
    GameObject& balloonLike = host.engine().CreateObject("Stray");
    host.Drone().OnTriggerEnter(balloonLike);
    EXPECT_FALSE(host.Drone().IsShowingHit()) << "only the boss's tags hurt";
    EXPECT_EQ(host.LoggedCount("Hit by Stray"), 1);
    host.Drone().OnTriggerEnter(host.Boss().gameObject());
    EXPECT_TRUE(host.Drone().IsShowingHit());
    host.Fly({0.0f, 0.0f}, 0.6);
    GameObject& gun = host.engine().CreateObject("Gun");
    gun.SetTag(DronePlayerController::kGunTag);
    host.Drone().OnTriggerEnter(gun);
    // Now 1.5 s after the boss's touch but 0.9 s after the gun's, so the sign can still be up only
    // if the second hit restarted the time. Another 0.2 s takes it past the full second.
    host.Fly({0.0f, 0.0f}, 0.9);
    EXPECT_TRUE(host.Drone().IsShowingHit()) << "a new hit restarts the second";
    host.Fly({0.0f, 0.0f}, 0.2);
    EXPECT_FALSE(host.Drone().IsShowingHit());
    EXPECT_EQ(host.Stats().Stats().Score(), 0);
}

TEST(DroneEndToEnd, PhasesAndWavesAreAnnounced) {
    // Gives an empty string both when there is no announcement and when it has no text, so a
    // finished one compares equal to "".
    const auto shown = [](DroneHost& host) {
        const AnnouncementUI* a = host.Hud().currentAnnouncement.Get();
        return a && a->txt ? a->txt->text : std::string();
    };
    DroneHost boss;
    boss.Start(DroneHost::Config("PHASE_ENABLED_RANDOM", 5));
    boss.Frames(1);
    EXPECT_EQ(shown(boss), "BOMBING WATCH OUT!");
    DroneHost circle;
    circle.Start(DroneHost::Config("CIRCLE_CLOCKWISE", 5));
    // The wave is announced after the 2 s pause. At 2.1 s it is up, and at 3.7 s it has passed its
    // end at 3.5 s.
    circle.Fly({0.0f, 0.0f}, 2.1);
    EXPECT_EQ(shown(circle), "Incoming Wave!!");
    circle.Fly({0.0f, 0.0f}, 1.6);
    EXPECT_EQ(shown(circle), "") << "shown for 1.5 s";
}

TEST(DroneEndToEnd, TheBombingPhaseFiresFourBombsAndCompletesAtItsFirstCorner) {
    DroneHost host;
    host.Start(DroneHost::Config("PHASE_ENABLED_RANDOM", 5, 5));
    EXPECT_EQ(host.Boss().CurrentPhaseName(), "Boss Bombing");
    std::set<int> bombs;
    // One frame at a time until the phase changes, with a limit of 3600 frames so that a phase
    // that never completes fails the checks instead of hanging the test.
    for (int i = 0; i < 60 * 60 && host.Boss().CurrentPhaseIndex() == 0; ++i) {
        host.Fly({0.0f, 0.0f}, DroneHost::kStep);
        // Looked up each frame, as a bomb may be gone before the phase ends. The set of ids counts
        // a bomb seen in many frames once.
        for (BombFollowTarget* bomb : host.engine().FindObjectsOfType<BombFollowTarget>()) bombs.insert(bomb->InstanceId());
    }
    EXPECT_EQ(bombs.size(), 4u);
    EXPECT_EQ(host.Boss().CurrentPhaseName(), "Boss Charge");
    EXPECT_EQ(host.LoggedCount("Phase Boss Bombing completed!"), 1);
    EXPECT_EQ(host.LoggedCount("BOMBING WATCH OUT!"), 0) << "an announcement, not a log";
}

TEST(DroneEndToEnd, ARandomMatchAfterABossMatchSpawnsNormallyAndHearsNoPhases) {
    DroneHost host;
    host.Start(DroneHost::Config("PHASE_ENABLED_RANDOM", 5, 5));
    host.Fly({0.0f, 0.0f}, 20.0);
    host.Press(ui::ButtonRole::Pause);
    host.Press(ui::ButtonRole::End);
    host.Frames(1);
    // A copy of the boss match's record, to compare with once the next match has been running.
    const nlohmann::json first = host.Report();
    host.Start(DroneHost::Config("RANDOM", 10, 20));
    // A phase raised now (as a boss left running would) changes nothing.
    auto& events = *host.engine().FindObjectOfType<PhaseEvents>();
    // A spawner still subscribed from the boss match would stop here and fail the checks below.
    events.OnPhaseAction.Raise(std::string(phase_action::kStopBaloonSpawn));
    host.Fly({0.0f, 0.0f}, 5.0);
    EXPECT_TRUE(host.Spawner().IsSpawning());
    EXPECT_FALSE(host.Baloons().empty());
    EXPECT_FALSE(host.Boss().gameObject().ActiveSelf());
    EXPECT_FALSE(host.Hud().bossLifeSlider->ActiveSelf());
    // The second match lasts 20 s and has run for 5, so the last record sent must still be the
    // first match's, unchanged.
    EXPECT_EQ(host.Report(), first) << "the ended boss match's record does not grow";
}

// The list holds running totals of the "HITNOW" log, not hits per phase: one total at the start of
// each of two charges and one when the second ends. Totals of 0, 3 and 5, say, would mean 3 hits
// from the first charge and 2 from the second, so each entry must be larger than the one before.
TEST(DroneEndToEnd, ChargeBalloonsHitTheBossAndEveryChargeSpawnsAgain) {
    DroneHost host;
    host.Start(DroneHost::Config("PHASE_ENABLED_RANDOM", 10, 5));
    // Hits sent in each charge phase, popping every balloon that shows.
    std::vector<int> hitsPerCharge;
    bool wasCharge = false;
    for (int i = 0; i < 60 * 200 && hitsPerCharge.size() < 3; ++i) {
        const bool charge = host.Boss().CurrentPhaseName() == BossPhasesHandler::kChargePhaseName;
        // Taken on the first frame of a charge, before the drone moves in it, so no hit of that
        // charge is in the total yet.
        if (charge && !wasCharge) hitsPerCharge.push_back(host.LoggedCount("HITNOW"));
        wasCharge = charge;
        if (Baloon* b = host.Live()) host.Fly(Vec2(b->transform().LocalPosition()), DroneHost::kStep);
        else host.Fly({-9.0f, -5.0f}, DroneHost::kStep);
        // The second charge has just ended. Its total is taken at once, without waiting for a
        // third charge to begin.
        if (!charge && hitsPerCharge.size() == 2) {
            hitsPerCharge.push_back(host.LoggedCount("HITNOW"));
            break;
        }
    }
    // Fewer than three entries means that the limit of 200 s ran out before two charges were over.
    ASSERT_EQ(hitsPerCharge.size(), 3u) << "two charges in the loop";
    EXPECT_GT(hitsPerCharge[1], hitsPerCharge[0]) << "the first charge's balloons hit the boss";
    EXPECT_GT(hitsPerCharge[2], hitsPerCharge[1]) << "and the second charges again";
    EXPECT_LT(host.Boss().Life(), 100.0f);
    // The slider must show the same life as the boss holds, so no hit was lost on the way to the
    // screen.
    EXPECT_EQ(host.Hud().BossLife(), host.Boss().Life());
}

}  // namespace
}  // namespace ruvo::testing
