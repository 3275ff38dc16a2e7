// The Scuba autopilot reading a small sea: the diver and one item, or the repetition bubble.
// Force takes him up or down by the match's direction, and the force it sends puts his body on
// the item either way; a repetition starts only once he is back where no force keeps him.
#include "games/scuba/ScubaAutopilot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collectables/BaseCollectable.h"
#include "games/scuba/ScubaGameConfig.h"
#include "input/PlayerController.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/MatchFixture.h"
#include "training/repcount/RepCountCollectable.h"
#include "training/repcount/RepCountCollectableItem.h"

namespace ruvo::testing {
namespace {

struct DiveMatch : GameMatch {
    DiveMatch() : GameMatch(std::make_shared<const ScubaGameConfig>()) {}
};

// Force maps him onto [−6.5, 6.5].
struct Diver : PlayerController {
    void EnemyHit(const std::string&) override {}
    void ScalePlayer(float) override {}
    Vec3 GetTarget() const override { return {}; }
    float GetRepCountOffsetXForItem() const override { return 0.0f; }
    float GetPlayerStartX() const override { return 0.0f; }
    std::optional<PathBounds> GetMaxMinBounds() const override { return PathBounds{6.5f, -6.5f}; }
};

struct Fish : BaseCollectable {
    Fish() : BaseCollectable(Axis::X, -30.0f, 0.0f) {}
    void Swim() { StartRun(0.0f, CollectionLine::AtOrLeftOf(-30.0f)); }

protected:
    bool AtExit(float x) const override { return x <= exitAt; }
};

struct SmallSea : MatchFixtureOf<DiveMatch, TestHandler> {
    GameObject& diverObject = engine.CreateObject("scubakarl");
    Diver& diver = diverObject.AddComponent<Diver>();
    std::unique_ptr<Autopilot> pilot = MakeScubaAutopilot();

    /// The force the autopilot sends next, or what else it does.
    std::string Sent() {
        const std::optional<AutopilotCall> call = pilot->Next(engine);
        if (!call) return "nothing";
        return call->method == "setForce" ? call->argument : call->method;
    }

    // His body 0.5 above him.
    explicit SmallSea(const char* direction, const char* training = "PLAIN") {
        diverObject.AddComponent<BoxCollider2D>().SetOffset({0.0f, 0.5f});
        auto config = std::make_shared<ScubaGameConfig>();
        config->trainingType = std::string(training);
        config->direction = std::string(direction);
        config->setConfigs.push_back({10.0f, 0.1f});
        match.StartMatch(config);
        diver.SetMatch(match);
        diver.acceptInputs = true;
    }

    void AddFish(Vec2 at) {
        GameObject& fish = engine.CreateObject("Fish");
        fish.transform().SetPosition({at.x, at.y, 0.0f});
        fish.AddComponent<SpriteRenderer>().size = {1.0f, 1.0f};
        fish.AddComponent<Fish>().Swim();
    }
};

TEST(ScubaAutopilot, PushesTheForceThatTakesTheDiverToHisItemInEitherDirection) {
    const struct {
        const char* direction;
        const char* idle;
        const char* toItem;
    } cases[] = {{"TOP", "0.00", "7.50"}, {"DOWN", "0.00", "2.50"}, {"top", "0.00", "2.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        SmallSea sea(c.direction);
        EXPECT_EQ(sea.Sent(), c.idle) << "no force with nothing in sight";
        sea.AddFish({3.0f, 3.75f});  // his body on it with him at 3.25
        EXPECT_EQ(sea.Sent(), c.toItem);
        sea.diver.acceptInputs = false;
        EXPECT_EQ(sea.Sent(), "nothing") << "while he takes no input";
    }
}

// Downwards, no force keeps him at the top: he rests there, not at the bottom he was pushed to.
TEST(ScubaAutopilot, AfterABurstItWaitsForTheDiverToComeBackBeforeTheNextPush) {
    SmallSea sea("DOWN", "REPCOUNT");
    auto& bubble = sea.engine.CreateObject("Bubble").AddComponent<RepCountCollectable>();
    auto& fish = bubble.gameObject().AddComponent<RepCountCollectableItem>();
    bubble.collectableItem = fish;
    sea.diverObject.transform().SetPosition({-6.0f, 6.5f, 0.0f});
    EXPECT_EQ(sea.Sent(), "10.00") << "a whole bubble: push";
    sea.diverObject.transform().SetPosition({-6.0f, -6.5f, 0.0f});
    bubble.CollectItem();
    EXPECT_EQ(sea.Sent(), "setRepCycleHappened");
    fish.Reset();
    for (int frame = 0; frame < 20; ++frame) {
        sea.engine.Frame(0.1);
        ASSERT_EQ(sea.Sent(), "0.00") << "still down where he pushed to, frame " << frame;
    }
    sea.diverObject.transform().SetPosition({-6.0f, 6.4f, 0.0f});
    int restingFrames = 0;
    for (; restingFrames < 20 && sea.Sent() == "0.00"; ++restingFrames) sea.engine.Frame(0.1);
    EXPECT_EQ(sea.Sent(), "10.00") << "rested: the next push";
    EXPECT_GE(restingFrames, 8) << "a rest of 0.8 s at the top first";
}

}  // namespace
}  // namespace ruvo::testing

#include "tests/games/scuba/ScubaHost.h"

namespace ruvo::testing {
namespace {

// Whole matches through the module, as `ruvo play` drives them, in either direction.
TEST(ScubaAutopilot, PlaysEveryTrainingTypeWellInEitherDirection) {
    struct Case {
        const char* direction;
        const char* members;
    };
    const Case cases[] = {
        {"TOP", R"("durationSec": 30, "difficulty": 6)"},
        {"DOWN", R"("durationSec": 30, "difficulty": 6)"},
        {"DOWN", R"("durationSec": 10, "trainingType": "TEMPO", "tempoTrainingConfig": {"concentric": 1, "hold": 2, "eccentric": 1, "pause": 1})"},
        {"TOP", R"("durationSec": 10, "trainingType": "ISOMETRY")"},
        {"DOWN", R"("trainingType": "REPCOUNT", "targetReps": 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.direction << " " << c.members);
        ScubaHost host(13u);
        host.Start(fmt::format(R"({{"direction": "{}", {}, "setConfigs": [{{"target": 20, "errorMargin": 0.12}}]}})",
                               c.direction, c.members));
        host.Autopilot(31.0, true);
        ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
        const nlohmann::json stats = host.Report();
        if (std::string(c.members).find("REPCOUNT") != std::string::npos) {
            EXPECT_EQ(stats["Repetitions"], 3);
            continue;
        }
        EXPECT_GE(stats["CollectAccuracyPercentage"], 80);
        EXPECT_LE(stats["EnemiesHit"], 2);
    }
}

}  // namespace
}  // namespace ruvo::testing
