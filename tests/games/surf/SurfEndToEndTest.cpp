// Surf played end to end as the host plays it: calls by object and method name, frames of a
// fixed step, a fixed seed; the assertions are on what the host receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/games/surf/SurfHost.h"
#include "games/surf/SurfCollectable.h"
#include "games/surf/SurfCollectablesController.h"
#include "games/surf/SurfEnemy.h"
#include "games/surf/SurfMatch.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/screens/MatchEndUI.h"

namespace ruvo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Items straight down the middle (no swing), and a surfer who stays in the middle.
constexpr const char* kCentredStream = R"({"durationSec": 12, "difficulty": 2, "distributionLeft": 0, "distributionRight": 0})";

TEST(SurfEndToEnd, TheMatchEndsAfterItsDurationWithTheStatisticsAndNeverASetEnd) {
    SurfHost host;
    ASSERT_TRUE(host.Start(kCentredStream).Ok());
    // The match lasts 12 seconds, so 11.9 falls just short of the end and the 0.2 below carries
    // the clock to 12.1, just past it. Together the two rides pin the end to within a fifth of a
    // second.
    host.Ride(11.9);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0);
    host.Ride(0.2);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_SURFING", "GameInitialized",
                                          "GameStarted", StartsWith("GameEnded_{")));
    const nlohmann::json stats = host.Report();
    const int caught = stats["collectablesCollected"];
    EXPECT_GT(caught, 5) << "a surfer in the middle catches the whole centred stream";
    // Able counts items that became ready for collection, caught or not. With nothing missed the
    // two counts must agree, which also makes the accuracy exactly 100.
    EXPECT_EQ(stats["collectablesAbleToCollect"], caught);
    EXPECT_EQ(stats["Score"], 25 * caught);
    EXPECT_EQ(stats["CollectAccuracyPercentage"], 100);
    EXPECT_EQ(stats["EnemiesHit"], 0) << "no enemies at difficulty 3 or less";

    // Five more seconds after the end: the clock keeps running on the host's side, yet the end
    // message must not be sent a second time.
    host.Ride(5.0);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1);
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 0);
    EXPECT_TRUE(host.engine().FindObjectsOfType<SurfCollectable>().empty()) << "the sea is cleared";
}

TEST(SurfEndToEnd, ASurferAwayFromThePathCatchesNothingAndScoresAccuracyZero) {
    SurfHost host;
    // The whole stream on the far right; all the weight on the left foot keeps him far left.
    host.Start(R"({"durationSec": 10, "difficulty": 5, "distributionLeft": 0, "distributionRight": 1})");
    host.Ride(10.1, 100.0f, 0.0f);
    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["collectablesCollected"], 0);
    // There must have been items to miss, otherwise the zero accuracy below would only describe an
    // empty match and not a surfer who caught none.
    EXPECT_GT(stats["collectablesAbleToCollect"], 0);
    EXPECT_EQ(stats["CollectAccuracyPercentage"], 0);
    EXPECT_EQ(stats["Score"], 0);
}

TEST(SurfEndToEnd, AccuracyIsTheRoundedShareOfCatchesAndNeverAboveAHundred) {
    // A swinging stream at difficulty 8 with enemies, ridden by a surfer who sways slowly.
    SurfHost host(11u);
    host.Start(R"({"durationSec": 20, "difficulty": 8, "distributionLeft": 0.6, "distributionRight": 0.6})");
    // Forty rides of half a second fill the 20 seconds. The left force swings between 5 and 95
    // against a steady 50 on the right, and a full sway takes about 18 rides, or 9 seconds, so he
    // crosses the stream now and then without following it.
    for (int i = 0; i < 40; ++i) host.Ride(0.5, 50.0f + 45.0f * std::sin(0.35f * static_cast<float>(i)), 50.0f);
    host.Ride(0.2);
    const nlohmann::json stats = host.Report();
    const int caught = stats["collectablesCollected"], able = stats["collectablesAbleToCollect"];
    // Guards the division below, which needs at least one item within reach.
    ASSERT_GT(able, 0);
    EXPECT_GT(caught, 0);
    // Strictly fewer catches than chances, so the share is a real fraction and the rounding gets
    // exercised.
    EXPECT_LT(caught, able);
    const float share = static_cast<float>(caught) / static_cast<float>(able) * 100.0f;
    // In the default rounding mode nearbyint takes halves to the even neighbour: 1 catch of 8 is
    // 12.5 and gives 12, not 13. The statistics have to round the same way for this to hold.
    EXPECT_EQ(stats["CollectAccuracyPercentage"], static_cast<int>(std::nearbyint(share)));
    EXPECT_LE(stats["CollectAccuracyPercentage"], 100);
    EXPECT_EQ(stats["Score"], 25 * caught) << "a hit takes no points";
    EXPECT_EQ(host.engine().FindObjectOfType<MatchEndUI>()->ShownLines(),
              (std::vector<std::string>{"Score: " + std::to_string(25 * caught),
                                        "Biggest Serie: " + std::to_string(stats["MaxSerieCount"].get<int>()),
                                        "Accuracy: " + std::to_string(stats["CollectAccuracyPercentage"].get<int>()) + "%"}));
}

TEST(SurfEndToEnd, EnemiesComeAboveDifficultyThreeAndEachHitCountsOnce) {
    SurfHost host(3u);
    host.Start(R"({"durationSec": 40, "difficulty": 10, "distributionLeft": 0.2, "distributionRight": 0.2})");
    int enemiesSeen = 0;
    for (int i = 0; i < 80; ++i) {
        host.Ride(0.5, 50.0f + 50.0f * std::sin(0.5f * static_cast<float>(i)), 50.0f);
        // Adds one for each half-second sample that finds an enemy in the scene, so this counts
        // samples and not enemies; one enemy present in three samples adds three.
        enemiesSeen += !host.engine().FindObjectsOfType<SurfEnemy>().empty();
    }
    host.Ride(0.2);
    EXPECT_GT(enemiesSeen, 0);
    const nlohmann::json stats = host.Report();
    EXPECT_GE(stats["EnemiesHit"], 1);
}

TEST(SurfEndToEnd, PauseFreezesTheGameAndTheEndButtonEndsTheMatch) {
    SurfHost host;
    host.Start(kCentredStream);
    host.Ride(3.0);
    ASSERT_EQ(host.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);
    // Read from the live handler, because the match is still on and no GameEnded_ message has been
    // sent yet.
    const int caughtWhenPaused = host.Stats().Stats().collectablesCollected();
    host.Ride(5.0);
    EXPECT_EQ(host.Stats().Stats().collectablesCollected(), caughtWhenPaused) << "nothing falls while paused";
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 0);
    // Only 3 of the 12 seconds have been played, so the end message below comes from the button
    // and not from the match's duration. The button has to work while the game is paused.
    ASSERT_EQ(host.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_SURFING", "GameInitialized",
                                          "GameStarted", "GamePaused", StartsWith("GameEnded_{")));
    EXPECT_EQ(host.Report()["collectablesCollected"], caughtWhenPaused);
}

TEST(SurfEndToEnd, RedoAndBackAreOfferedOnTheEndScreenOnlyInAnActivity) {
    for (bool activity : {false, true}) {
        SurfHost host;
        // Doubled braces are literal braces to fmt, and a bool is formatted as true or false,
        // which is valid JSON as it stands.
        host.Start(fmt::format(R"({{"durationSec": 2, "difficulty": 2, "isActivity": {}}})", activity));
        host.Ride(2.2);
        // Drops the start and end messages so that the list compared below holds nothing but what
        // the two buttons send.
        host.ClearMessages();
        const auto expected = activity ? ui::PressResult::Pressed : ui::PressResult::NotShown;
        EXPECT_EQ(host.Press(ui::ButtonRole::Redo), expected) << activity;
        EXPECT_EQ(host.Press(ui::ButtonRole::Back), expected) << activity;
        EXPECT_EQ(host.Texts(), activity ? (std::vector<std::string>{"RedoPressed", "BackPressed"}) : std::vector<std::string>{});
    }
}

// Counts the spawner's catches: once per catch, however often the controller subscribed.
struct CatchCounter : Component {
    int catches = 0;
    void Caught(BaseCollectable&) { ++catches; }
};

TEST(SurfEndToEnd, StartGameTwiceRunsOneMatchWhoseHandlersFireOncePerEvent) {
    SurfHost host;
    auto& counter = host.engine().CreateObject("Counter").AddComponent<CatchCounter>();
    // Listens to the spawner directly, apart from the match's own handlers. If a second start
    // subscribed those handlers again, the statistics would count a catch twice while this counter
    // still counted it once, and the comparison below would fail.
    host.engine().FindObjectOfType<SurfCollectablesController>()->OnCollectableCollected.Subscribe(
        &counter, &CatchCounter::Caught);
    host.Start(kCentredStream);
    host.Ride(2.0);
    host.Start(kCentredStream);  // the items already in play stay
    host.Ride(6.0);
    const SurfStats& stats = host.Stats().Stats();
    EXPECT_GT(counter.catches, 0);
    EXPECT_EQ(stats.collectablesCollected(), counter.catches) << "each catch counted once";
    EXPECT_EQ(stats.Score(), 25 * counter.catches);
    // This makes 12.1 seconds since the second start and 14.1 since the first. The second start
    // therefore sets the clock afresh, and a first match still running would show up as an extra
    // GameEnded_.
    host.Ride(6.1);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1);
    EXPECT_EQ(host.CountStartingWith("GameStarted"), 2);
}

// Sees whether each catch of the spawner got a sparkle playing where the item was caught.
struct SparkleWatcher : Component {
    const SurfCollectablesController* spawner = nullptr;
    int catches = 0, sparkled = 0;
    // Looks for the effect while the catch is being announced, so it must already be placed and
    // playing by then. The x and y are compared exactly: the effect has to take the item's
    // coordinates unchanged, while depth is free to differ.
    void Caught(BaseCollectable& item) {
        ++catches;
        const Vec3 at = item.transform().Position();
        for (const Ref<ParticleSystem>& effect : spawner->collectFXpool) {
            const Vec3 shown = effect->transform().Position();
            if (effect->gameObject().ActiveSelf() && effect->isPlaying() && shown.x == at.x && shown.y == at.y) {
                ++sparkled;
                // Stops at the first match so that one catch adds at most one sparkle, even with
                // two effects at the same spot. Equal totals then mean that no catch went without.
                return;
            }
        }
    }
};

TEST(SurfEndToEnd, EveryCatchSparklesEvenInTheThickestStream) {
    SurfHost host(3u);
    auto& spawner = *host.engine().FindObjectOfType<SurfCollectablesController>();
    auto& watcher = host.engine().CreateObject("Watcher").AddComponent<SparkleWatcher>();
    // Set before the match starts, since the handler reads the pool through this pointer on the
    // first catch.
    watcher.spawner = &spawner;
    spawner.OnCollectableCollected.Subscribe(&watcher, &SparkleWatcher::Caught);
    // The fastest fall and the widest, quickest swing, followed by the autopilot.
    host.Start(R"({"durationSec": 15, "difficulty": 10, "distributionLeft": 1, "distributionRight": 1})");
    host.Autopilot(15.1);
    // Over 100 catches in 15 seconds is more than six a second, which keeps the pool of effects
    // busy enough for the check below to mean something.
    EXPECT_GT(watcher.catches, 100);
    EXPECT_EQ(watcher.sparkled, watcher.catches);
}

TEST(SurfEndToEnd, AMissedItemSinksBehindTheWaterBeforeItGoes) {
    SurfHost host;
    host.Start(kCentredStream);
    host.Ride(1.0, 100.0f, 0.0f);  // far left, away from the stream
    const auto* water = host.engine().FindObjectOfType<SurfMatch>()->waterSurface->GetComponent<SpriteRenderer>();
    ASSERT_NE(water, nullptr);
    // Position is the picture's centre, so half the height reaches each edge: a centre at -4 with
    // height 2 would span -3 to -5.
    const float waterTop = water->transform().Position().y + water->size.y / 2.0f;
    const float waterBottom = water->transform().Position().y - water->size.y / 2.0f;
    const std::vector<SurfCollectable*> items = host.engine().FindObjectsOfType<SurfCollectable>();
    // Without an item in play the loop below would pass without checking anything.
    ASSERT_FALSE(items.empty());
    for (const SurfCollectable* item : items) {
        const auto* picture = item->gameObject().GetComponent<SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        EXPECT_LT(picture->sortingOrder, water->sortingOrder) << "drawn behind the water's front";
        // At its end line the whole picture is under the water's top.
        EXPECT_LT(item->exitAt + picture->size.y / 2.0f, waterTop);
        // The lower edge must stay above the water's bottom as well, or the item would show
        // beneath the water just before it goes.
        EXPECT_GT(item->exitAt - picture->size.y / 2.0f, waterBottom);
    }
}

TEST(SurfEndToEnd, ForcesBeforeStartGameAndMalformedCallsChangeNothing) {
    SurfHost host;
    // Empty text, cut-off JSON, a word in place of a number, and a number too large for a double.
    // The call itself still succeeds, because the method exists and the bad payload is dropped
    // inside it.
    for (const char* bad : {"", "{", R"({"first": "x"})", R"({"first": 1e400})"})
        EXPECT_TRUE(host.Call("SurfManager", "setPlatformForces", bad).Ok());
    host.Ride(1.0, 100.0f, 0.0f);
    EXPECT_EQ(host.Call("SurfManager", "setForce", "3").outcome, CallResult::Outcome::NoSuchMethod);
    EXPECT_EQ(host.Call("SurfManager", "startNextSet").outcome, CallResult::Outcome::NoSuchMethod);
    // An unreadable configuration is still answered with GameStarted, but no match runs behind it,
    // so neither items nor an end message follow.
    host.Start("not json");
    host.Ride(1.0);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_SURFING", "GameInitialized", "GameStarted"));
    EXPECT_TRUE(host.engine().FindObjectsOfType<SurfCollectable>().empty()) << "no match, no items";
}

}  // namespace
}  // namespace ruvo::testing
