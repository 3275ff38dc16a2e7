// Desert in repetition counting, played as the host plays it: the host's repetitions end sets
// and the match at the target, and the bubble bursts, frees its star and re-forms; Ruvo's push
// lights and bursts it but never counts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "games/desert/DesertCollectable.h"
#include "games/desert/DesertRepCountCollectableWrapper.h"
#include "games/desert/DesertRepCountFreeItem.h"
#include "platform/GameObject.h"
#include "platform/effects/VisualEffect.h"
#include "tests/games/desert/DesertHost.h"
#include "training/repcount/RepCountCollectable.h"

namespace ruvo::testing {
namespace {

constexpr const char* kTwoSetsOfTwo =
    R"({"durationSec": 1, "difficulty": 3, "trainingType": "REPCOUNT", "targetReps": 2,
        "setConfigs": [{"target": 20}, {"target": 20}]})";

// The placed (active) bubble; the test stops when there is none.
RepCountCollectable& BubbleOf(DesertHost& host) {
    RepCountCollectable* bubble = host.engine().FindObjectOfType<RepCountCollectable>();
    if (!bubble) throw std::logic_error("no bubble placed");
    return *bubble;
}

std::vector<DesertRepCountFreeItem*> Freed(DesertHost& host) {
    return host.engine().FindObjectsOfType<DesertRepCountFreeItem>();
}

void Rep(DesertHost& host) { host.Call(host.Manager(), "setRepCycleHappened"); }

TEST(DesertRepCount, TheTargetEndsEachSetInsideTheCallAndTheLastTheMatchAfterItsDelay) {
    DesertHost host;
    ASSERT_TRUE(host.Start(kTwoSetsOfTwo).Ok());
    host.Push(3.0, 0.0f);
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 0) << "no clock: the duration does not end a set";
    Rep(host);
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 0);
    Rep(host);
    ASSERT_EQ(host.CountStartingWith("SetEnded_"), 1) << "sent within the second repetition's call";
    Rep(host);  // the set's target is met
    host.Push(1.0, 0.0f);
    EXPECT_NE(host.engine().FindObjectOfType<RepCountCollectable>(), nullptr) << "the bubble stays until the next set";
    EXPECT_EQ(host.Report("SetEnded_")["Repetitions"], 2);
    EXPECT_EQ(host.Stats().stats().Repetitions(), 2);

    host.Call(host.Manager(), "startNextSet");
    EXPECT_EQ(host.Stats().stats().Repetitions(), 0) << "the new set counts from 0";
    host.Call(host.Manager(), "setTempoSuccessRate", "0.73");
    Rep(host);
    host.Push(0.2, 0.0f);
    Rep(host);
    const double reached = host.engine().time().Now();
    Rep(host);  // the match is ending: this one does nothing
    host.Push(0.35, 0.0f);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0);
    host.Push(0.1, 0.0f);
    ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
    EXPECT_NEAR(host.SentAt("GameEnded_") - reached, 0.4, DesertHost::kStep + 1e-9);
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 1);
    const nlohmann::json last = host.Report("GameEnded_");
    EXPECT_EQ(last["Repetitions"], 2);
    EXPECT_FLOAT_EQ(last["TempoSuccessPercent"].get<float>(), 0.73f) << "the host's rate as sent";
}

TEST(DesertRepCount, ARepetitionBurstsTheBubbleWhichReformsOnceAfterTwoQuickOnes) {
    DesertHost host;
    host.Start(R"({"difficulty": 3, "trainingType": "REPCOUNT", "targetReps": 5, "setConfigs": [{"target": 20}]})");
    host.Frames(2);
    RepCountCollectable& bubble = BubbleOf(host);
    ASSERT_TRUE(bubble.gameObject().ActiveInHierarchy());
    ASSERT_TRUE(bubble.IsWhole());
    Rep(host);
    EXPECT_FALSE(bubble.IsWhole());
    EXPECT_EQ(Freed(host).size(), 1u);
    host.Push(0.1, 0.0f);
    Rep(host);
    EXPECT_EQ(Freed(host).size(), 1u) << "a burst bubble frees nothing more";
    host.Push(0.08, 0.0f);
    EXPECT_FALSE(bubble.IsWhole());
    host.Push(0.04, 0.0f);
    EXPECT_TRUE(bubble.IsWhole()) << "0.2 s after the first";
    host.Push(0.15, 0.0f);
    EXPECT_TRUE(bubble.IsWhole()) << "the second's re-forming finds it whole";
    EXPECT_EQ(host.Stats().stats().Repetitions(), 2);
}

// Each freed star flies left from the bubble and is gone 4 units beyond the arena's left edge
// (x −14 in the 20-wide arena), in the second set as in the first.
TEST(DesertRepCount, FreedStarsFlyLeftAndAreRemovedBeyondTheArena) {
    DesertHost host;
    host.Start(R"({"difficulty": 3, "trainingType": "REPCOUNT", "targetReps": 1,
                   "setConfigs": [{"target": 20}, {"target": 20}]})");
    host.Frames(2);
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE(set);
        Rep(host);
        const std::vector<DesertRepCountFreeItem*> freed = Freed(host);
        ASSERT_EQ(freed.size(), 1u);
        const Ref<GameObject> star = freed[0]->gameObject();
        float x = star->transform().Position().x;
        EXPECT_NEAR(x, BubbleOf(host).transform().Position().x + 0.3f, 1e-4f);
        float lowest = x;
        while (star.IsAlive() && host.engine().time().Now() < 10.0 * (set + 1)) {
            host.Frames(1);
            if (!star.IsAlive()) break;
            x = star->transform().Position().x;
            EXPECT_LT(x, lowest);
            lowest = x;
        }
        EXPECT_FALSE(star.IsAlive());
        EXPECT_GT(lowest, -14.0f);
        EXPECT_LT(lowest, -14.0f + 8.0f * static_cast<float>(DesertHost::kStep) + 1e-4f);
        host.Call(host.Manager(), "startNextSet");
        host.Push(0.3, 0.0f);
    }
}

// The glow follows Ruvo's glow point (1.5 over his place) against the bubble's centre: full
// within 0.5, none at the trigger's radius (6), none at half-way.
TEST(DesertRepCount, TheShellGlowsAsRuvoNearsTheBubblesCentre) {
    struct Case {
        float ruvoY;
        float proximity;
    };
    const std::vector<Case> cases{{2.0f, 1.0f}, {2.5f, 1.0f}, {1.5f, 1.0f}, {-1.25f, 0.0f}, {1.0f, 1.0f - 1.0f / 5.5f}, {5.0f, 1.0f - 2.0f * 2.5f / 5.5f}, {6.5f, 1.0f - 2.0f * 4.0f / 5.5f}, {8.0f, -1.0f}};
    DesertHost host;
    host.Start(R"({"difficulty": 3, "trainingType": "REPCOUNT", "targetReps": 5, "setConfigs": [{"target": 20}]})");
    const VisualEffect& glow = *host.engine().FindObjectOfType<DesertRepCountCollectableWrapper>()->vfx;
    host.Ruvo().acceptInputs = false;  // he stays where the case puts him
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ruvoY);
        Vec3 at = host.Ruvo().transform().LocalPosition();
        at.y = c.ruvoY;
        host.Ruvo().transform().SetLocalPosition(at);
        host.Frames(2);  // a frame may pass without a physics step
        EXPECT_NEAR(glow.GetFloat(DesertRepCountCollectableWrapper::kProximity), c.proximity, 1e-4f);
    }
}

TEST(DesertRepCount, RuvosPushBurstsTheBubbleWithoutCountingUntilTheHostsRepetition) {
    DesertHost host;
    host.Start(R"({"difficulty": 3, "trainingType": "REPCOUNT", "targetReps": 5, "setConfigs": [{"target": 20}]})");
    RepCountCollectable& bubble = BubbleOf(host);
    host.Push(1.5, 20.0f);
    EXPECT_FALSE(bubble.IsWhole()) << "a push to the target reaches it";
    host.Push(1.5, 0.0f);
    EXPECT_FALSE(bubble.IsWhole()) << "burst by touch, it waits for a counted repetition";
    EXPECT_EQ(host.Stats().stats().Repetitions(), 0);
    Rep(host);
    host.Push(0.25, 0.0f);
    EXPECT_TRUE(bubble.IsWhole());
    EXPECT_EQ(host.Stats().stats().Repetitions(), 1);
}

// A plain match counts the host's repetitions up to its target, but shows no bubble: none was
// placed, and one left from a repetition-count match is put away. Ruvo is back to his scene
// size and out of any training mode.
TEST(DesertRepCount, APlainMatchCountsRepetitionsAndLeavesTheBubbleAlone) {
    DesertHost host;
    host.Start(R"({"difficulty": 3, "trainingType": "REPCOUNT", "targetReps": 5, "setConfigs": [{"target": 20}]})");
    host.Frames(2);
    const Vec3 sceneScale = host.Ruvo().transform().LocalScale();
    host.Ruvo().ScalePlayer(0.65f);
    host.Ruvo().SetTrainingMode("TEMPO");
    for (const char* first : {"none", "REPCOUNT"}) {
        SCOPED_TRACE(first);
        DesertHost fresh;
        DesertHost& h = std::string(first) == "none" ? fresh : host;
        h.Start(R"({"durationSec": 5, "difficulty": 3, "trainingType": "PLAIN", "targetReps": 2, "setConfigs": [{"target": 20}]})");
        h.Frames(2);
        const RepCountCollectable* bubble = h.engine().FindObjectOfType<RepCountCollectable>();
        EXPECT_EQ(bubble, nullptr) << "no active bubble";
        for (int i = 0; i < 3; ++i) Rep(h);
        h.Push(0.5, 0.0f);
        EXPECT_EQ(h.Stats().stats().Repetitions(), 2);
        EXPECT_TRUE(Freed(h).empty());
        EXPECT_EQ(h.Ruvo().transform().LocalScale(), sceneScale);
        EXPECT_FALSE(h.Ruvo().isFlying()) << "no glide left from a guided mode";
    }
}

}  // namespace
}  // namespace ruvo::testing

namespace ruvo::testing {
namespace {

// Only the exact text runs repetition counting: any other runs the plain type, by its clock.
TEST(DesertRepCount, ATypeInAnotherCaseRunsThePlainTypeByItsClock) {
    for (const char* type : {"repcount", "REPCOUNT ", "Repcount"}) {
        SCOPED_TRACE(type);
        DesertHost host;
        host.Start(fmt::format(R"({{"durationSec": 2, "difficulty": 3, "trainingType": "{}", "targetReps": 1,
                                   "setConfigs": [{{"target": 20}}]}})",
                               type));
        Rep(host);
        EXPECT_EQ(host.CountStartingWith("GameEnded_") + host.CountStartingWith("SetEnded_"), 0);
        EXPECT_EQ(host.engine().FindObjectOfType<RepCountCollectable>(), nullptr);
        host.Push(2.1, 0.0f);
        ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
        EXPECT_GT(host.Report()["collectablesAbleToCollect"], 0) << "the items ran";
        EXPECT_EQ(host.Report()["Repetitions"], 1);
    }
}

// A repetition-count match started over a running plain one clears the plain items: none of
// them counts in it.
TEST(DesertRepCount, ARepetitionMatchClearsTheItemsOfAPlainOneItReplaces) {
    DesertHost host;
    host.Start(R"({"durationSec": 30, "difficulty": 3, "setConfigs": [{"target": 20}]})");
    host.Push(2.0, 0.0f);
    ASSERT_FALSE(host.engine().FindObjectsOfType<DesertCollectable>().empty());
    host.Start(R"({"difficulty": 3, "trainingType": "REPCOUNT", "targetReps": 1, "setConfigs": [{"target": 20}]})");
    host.Push(4.0, 0.0f);
    EXPECT_TRUE(host.engine().FindObjectsOfType<DesertCollectable>().empty());
    Rep(host);
    host.Push(0.5, 0.0f);
    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["collectablesAbleToCollect"], 0);
    EXPECT_EQ(stats["Repetitions"], 1);
}

}  // namespace
}  // namespace ruvo::testing
