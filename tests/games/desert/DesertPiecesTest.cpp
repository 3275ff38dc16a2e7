// Desert's pieces in the built scene: Ruvo's force-to-height mapping, the series cheers and
// congratulations, the series broken by a hit, and the sky's clouds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/desert/DesertCloudSpawner.h"
#include "games/desert/DesertGameController.h"
#include "games/desert/DesertMatch.h"
#include "games/desert/DesertMatchUI.h"
#include "games/desert/DesertRuvoShadow.h"
#include "input/Arena.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "presentation/hud/SerieScoreUI.h"
#include "tests/games/desert/DesertHost.h"

namespace ruvo::testing {
namespace {

// A host whose arena is 20 × 20 with the ground at y −7, started with `type` and set target
// `target`.
DesertHost& Square(DesertHost& host, const char* type, float target) {
    // The arena and the ground are changed before Start, so the match begins with them in place.
    // Half the height is 10, which gives the tops and bottoms expected by the tests below,
    // whatever the scene itself holds.
    host.engine().FindObjectOfType<Arena>()->size = {20.0f, 20.0f};
    host.Ruvo().groundPosY->transform().SetPosition({0.0f, -7.0f, 0.0f});
    // Doubled braces are fmt's escape for literal JSON braces; the two single pairs take the
    // training type and the target.
    host.Start(fmt::format(R"({{"durationSec": 30, "difficulty": 2, "trainingType": "{}", "setConfigs": [{{"target": {}}}]}})",
                           type, target));
    return host;
}

TEST(DesertRuvo, TheForceSetsHisTargetHeightBetweenTheGroundAndTheTop) {
    struct Case {
        const char* type;
        float target;
        const char* force;
        float y;
    };
    // For PLAIN the path runs from −4.5 to 6.5, a span of 11, and the force counts as a share of
    // the target: 5 of 10 gives −4.5 + 5.5 = 1, and 15 is held at the top. The comma in "12,5" is
    // read as a thousands separator, so 125 of 250 is again half-way. TEMPO runs from −6 to 6.5,
    // and the target force is its middle: −6 + 12.5 / 2 = 0.25.
    const std::vector<Case> cases{
        {"PLAIN", 10.0f, "0", -4.5f},     {"PLAIN", 10.0f, "10", 6.5f},     {"PLAIN", 10.0f, "5", 1.0f},
        {"PLAIN", 10.0f, "15", 6.5f},     {"PLAIN", 250.0f, "12,5", 1.0f},  // the en-US reader: 125
        {"TEMPO", 10.0f, "0", -6.0f},     {"TEMPO", 10.0f, "10", 0.25f},    {"TEMPO", 10.0f, "25", 6.5f},
        {"REPCOUNT", 10.0f, "10", 6.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} target {} force {}", c.type, c.target, c.force));
        // A new host for each case keeps one case's force or training type out of the next.
        DesertHost host;
        Square(host, c.type, c.target);
        host.Call(host.Manager(), "setForce", c.force);
        // No frame runs between the call and this check, so the target height has to be set inside
        // the call itself.
        EXPECT_NEAR(host.Ruvo().targetY, c.y, 1e-5f);
    }
}

TEST(DesertRuvo, HisPlaceAndBoundsFollowTheConfigurationsTrainingType) {
    // No force is sent here: his column and the shadow's bounds have to come from the
    // configuration alone. ISOMETRY gets a lower top (0) and a lower bottom (−6), and REPCOUNT
    // moves him one unit to the right.
    for (const auto& [type, x, top, bottom] : std::vector<std::tuple<const char*, float, float, float>>{
             {"PLAIN", -2.0f, 6.5f, -4.5f}, {"ISOMETRY", -2.0f, 0.0f, -6.0f}, {"REPCOUNT", -1.0f, 6.5f, -4.5f}}) {
        SCOPED_TRACE(type);
        DesertHost host;
        Square(host, type, 10.0f);
        EXPECT_FLOAT_EQ(host.Ruvo().targetX, x);
        const PathBounds bounds = host.engine().FindObjectOfType<DesertRuvoShadow>()->pathBounds();
        EXPECT_FLOAT_EQ(bounds.topY, top);
        EXPECT_FLOAT_EQ(bounds.bottomY, bottom);
    }
}

TEST(DesertRuvo, WhileInputsAreOffAForceChangesNothingAndRaisesNothing) {
    DesertHost host;
    Square(host, "PLAIN", 10.0f);
    // This accepted force puts the target half-way, at 1. If the later force of 10 got through,
    // the height would become 6.5, so the last check can tell the two apart.
    host.Call(host.Manager(), "setForce", "5");
    host.Ruvo().acceptInputs = false;
    int heard = 0;
    struct Listener : Component {
        int* count = nullptr;
        void Heard(float /*force*/) { ++*count; }
    };
    auto& listener = host.engine().CreateObject("Listener").AddComponent<Listener>();
    listener.count = &heard;
    // Subscribing after the first force means the count covers the refused one alone.
    host.Ruvo().OnSingleChannelInputChanged.Subscribe(&listener, &Listener::Heard);
    host.Call(host.Manager(), "setForce", "10");
    EXPECT_EQ(heard, 0);
    EXPECT_NEAR(host.Ruvo().targetY, 1.0f, 1e-5f);
}

TEST(DesertRuvo, HeRisesTiltingAtMostFiftyDegreesAndSettlesBackUpright) {
    DesertHost host;
    host.Start(R"({"durationSec": 30, "difficulty": 2, "setConfigs": [{"target": 10}]})");
    float steepest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        // Ten frames of full force alternate with ten of none, so he keeps reversing and the tilt
        // is sampled both rising and falling.
        host.Push(DesertHost::kStep, i % 20 < 10 ? 10.0f : 0.0f);
        float z = host.Ruvo().transform().LocalEulerAngles().z;
        // Euler angles may come back in 0 to 360, where a tilt of −10 reads as 350. Folding the
        // upper half down makes the absolute value the real steepness.
        if (z > 180.0f) z -= 360.0f;
        steepest = std::max(steepest, std::fabs(z));
    }
    // The lower limit guards against a pass with no tilting at all.
    EXPECT_GT(steepest, 5.0f);
    EXPECT_LE(steepest, 50.0f + 1e-3f);
    host.Push(3.0, 0.0f);
    float z = host.Ruvo().transform().LocalEulerAngles().z;
    if (z > 180.0f) z -= 360.0f;
    EXPECT_NEAR(z, 0.0f, 0.5f);
    EXPECT_FALSE(host.Ruvo().isJumping());
}

// A series length of 0 or less never cheers nor congratulates; others at each whole multiple.
TEST(DesertSeries, CheersAndCongratulationsComeAtWholeMultiplesOnly) {
    // 3 stands for ordinary lengths; 0 is the length by which no remainder can be taken, and −2
    // has whole multiples that must still stay silent.
    for (int size : {3, 0, -2}) {
        SCOPED_TRACE(size);
        DesertHost host;
        host.engine().FindObjectOfType<DesertGameController>()->seriSizeToCheer = size;
        host.Start(R"({"durationSec": 30, "difficulty": 2, "setConfigs": [{"target": 20}]})");
        auto& stats = host.Stats();
        const SerieScoreUI& serie = *host.engine().FindObjectOfType<DesertMatchUI>()->serieScoreUI;
        ParticleSystem& cheer = *host.Ruvo().collectVfx;
        std::vector<int> cheered, congratulated;
        for (int n = 1; n <= 9; ++n) {
            // Both signs are wiped before each count. Otherwise the text or the particles left
            // from 3 would be read as an answer to 4.
            serie.notifyScoreText->text.clear();
            cheer.Stop();
            cheer.Clear();
            // The count is raised directly, without collecting anything, so the listeners are
            // tested apart from the items.
            stats.RaiseSeriCountChanged(n);
            if (cheer.isPlaying()) cheered.push_back(n);
            if (!serie.notifyScoreText->text.empty()) congratulated.push_back(n);
        }
        const std::vector<int> expected = size > 0 ? std::vector<int>{3, 6, 9} : std::vector<int>{};
        EXPECT_EQ(cheered, expected);
        EXPECT_EQ(congratulated, expected);
    }
}

TEST(DesertSeries, AnEnemyHitRecordsTheRunningSeriesBeforeCountingTheHit) {
    DesertHost host;
    host.Start(R"({"durationSec": 30, "difficulty": 2, "setConfigs": [{"target": 20}]})");
    auto& match = *host.engine().FindObjectOfType<DesertMatch>();
    // Three collections make a running series of 3. Were the series reset before it was recorded,
    // the list below could not hold that 3.
    for (int i = 0; i < 3; ++i) match.CollectableCollected();
    match.EnemyHit();
    const auto& record = host.Stats().Stats();
    EXPECT_EQ(record.achievedSerieCounts(), std::vector<int>{3});
    EXPECT_EQ(record.EnemiesHit(), 1);
    EXPECT_EQ(host.Stats().inTimeCollectionSeriCount(), 0);
}

// A sky whose step is 0 or less (no speed, no interval) fills nothing and still spawns at the
// spawner as time passes.
TEST(DesertClouds, AStepOfNoLengthFillsNothing) {
    // The step is speed times interval: 0 × 3 = 0, 1 × 0 = 0 and −1 × 3 = −3. Advancing by such a
    // step would never bring a fill from the left edge up to the spawner.
    for (const auto& [speed, every] : std::vector<std::pair<float, float>>{{0.0f, 3.0f}, {1.0f, 0.0f}, {-1.0f, 3.0f}}) {
        SCOPED_TRACE(fmt::format("speed {} every {}", speed, every));
        DesertHost host;
        GameObject& sky = host.engine().CreateObject("TestSky");
        auto& spawner = sky.AddComponent<DesertCloudSpawner>();
        // The template's builder adds nothing, since the test counts children and needs no
        // picture.
        spawner.cloudTemplate = {"Cloud", [](GameObject&) {}};
        spawner.speed = speed;
        spawner.spawnEveryMin = every;
        spawner.spawnEveryMax = every;
        spawner.destroyAtX = -20.0f;
        host.Frames(1);
        EXPECT_EQ(sky.transform().ChildCount(), 1u) << "only the first frame's cloud";
    }
}

TEST(DesertClouds, TheSkyStartsFilledUpToTheSpawner) {
    DesertHost host;
    GameObject& sky = host.engine().CreateObject("TestSky");
    auto& spawner = sky.AddComponent<DesertCloudSpawner>();
    spawner.cloudTemplate = {"Cloud", [](GameObject&) {}};
    spawner.speed = 1.0f;
    // Equal bounds leave nothing to chance: the step is exactly 1 × 2 = 2, which makes eight
    // clouds in the fill and one at the spawner.
    spawner.spawnEveryMin = spawner.spawnEveryMax = 2.0f;
    spawner.destroyAtX = -20.0f;
    host.Frames(1);
    // x = −18, −16, …, −4 (below 0 − 2), then the first frame's cloud at the spawner.
    EXPECT_EQ(sky.transform().ChildCount(), 9u);
}

}  // namespace
}  // namespace ruvo::testing
