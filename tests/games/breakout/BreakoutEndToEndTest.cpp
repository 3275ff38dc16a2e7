// Breakout played end to end as the host plays it: calls by object and method name, frames of a
// fixed step, a fixed seed; the assertions are on what the host receives and what the player
// sees. Where a case needs the ball somewhere particular, it is put there in flight, as a
// rally would bring it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "games/breakout/BreakoutAudioController.h"
#include "games/breakout/BreakoutBricksHandler.h"
#include "games/breakout/BreakoutGameController.h"
#include "games/breakout/BreakoutMatchUI.h"
#include "games/breakout/BreakoutStatsHandler.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Text.h"
#include "presentation/hud/SerieScoreUI.h"
#include "presentation/screens/MatchEndUI.h"
#include "tests/games/breakout/BreakoutHost.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Plays whole matches through BreakoutHost: Start passes the match's JSON, Ride and Autopilot run
// frames, Press works the on-screen buttons, and the messages sent to the host are read back and
// compared. Listen hooks a Recorder to the game's own events, giving a second count to hold
// against the statistics. Throw takes over a ball that has already left the board, so UntilInPlay
// comes first after a start or a lost ball. Ending a match sets the time scale to 0, and several
// cases turn on what was still due at that moment.
constexpr const char* kDifficultyOne = R"({"difficulty": 1})";  // 2 rows of 5 bricks

// Hears the game's events as the controller does: the smashes (with the game time of each) and
// the series counts the HUD is told to show.
struct Recorder : Component {
    // Kept as game time, so that the last smash can be set against the moment a message was sent.
    std::vector<double> smashedAt;
    std::vector<int> seriesShown;
    int bigSeries = 0;
    int failures = 0;
    void Smashed(BreakoutBrick&) { smashedAt.push_back(engine().time().Now()); }
    void SeriesShown(int count) { seriesShown.push_back(count); }
    void BigSerie() { ++bigSeries; }
    void Failure() { ++failures; }
};

Recorder& Listen(BreakoutHost& host) {
    auto& recorder = host.engine().CreateObject("Recorder").AddComponent<Recorder>();
    // Subscribed once, before the tests call Start. A second Start on the same host leaves these
    // subscriptions in place, so the recorder still hears one event for each smash.
    host.engine().FindObjectOfType<BreakoutBricksHandler>()->OnSmashed.Subscribe(&recorder, &Recorder::Smashed);
    BreakoutStatsHandler& stats = host.Stats();
    stats.OnSeriCountChanged.Subscribe(&recorder, &Recorder::SeriesShown);
    stats.OnBigSerieAchieved.Subscribe(&recorder, &Recorder::BigSerie);
    stats.OnBallLostSerieAchieved.Subscribe(&recorder, &Recorder::Failure);
    return recorder;
}

// Puts the ball in flight at `at` (in the arena, which sits at the world's origin) with `velocity`.
void Throw(BreakoutHost& host, Vec2 at, Vec2 velocity) {
    BreakoutBall& ball = host.Ball();
    ball.transform().SetPosition({at.x, at.y, ball.transform().Position().z});
    ball.gameObject().GetComponent<Rigidbody2D>()->SetVelocity(velocity);
}

// Frames until the ball has been kicked off (it rests 1 s on the board).
void UntilInPlay(BreakoutHost& host) {
    for (int i = 0; i < 120 && !host.Ball().started(); ++i) host.Ride(1.0 / 60.0);
    // A fatal assertion in a helper returns from the helper alone; the test that called it records
    // the failure and runs on.
    ASSERT_TRUE(host.Ball().started());
}

TEST(BreakoutEndToEnd, TheAutopilotClearsTheWallAndTheMatchEndsByItselfAFifthOfASecondAfterTheLastBrick) {
    BreakoutHost host;
    Recorder& recorder = Listen(host);
    ASSERT_TRUE(host.Start(kDifficultyOne).Ok());
    ASSERT_EQ(host.Bricks().size(), 10u);
    // Both start at the nominal speed, so they can only move away from it.
    float slowest = 15.0f, fastest = 15.0f;
    // Both loops test for the end message, so the frames stop in the very one that sent it.
    for (int second = 0; second < 180 && host.CountStartingWith("GameEnded_") == 0; ++second) {
        for (int frame = 0; frame < 60 && host.CountStartingWith("GameEnded_") == 0; ++frame) {
            host.Autopilot(1.0 / 60.0);
            // A ball resting on the board after a loss is not in flight, and its speed would spoil
            // the minimum.
            if (!host.Ball().started()) continue;
            const Vec2 v = host.Ball().gameObject().GetComponent<Rigidbody2D>()->Velocity();
            slowest = std::min(slowest, std::hypot(v.x, v.y));
            fastest = std::max(fastest, std::hypot(v.x, v.y));
        }
    }
    ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1) << "the match ends by itself within three minutes";
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_BREAKOUT", "GameInitialized",
                                          "GameStarted", StartsWith("GameEnded_{")));

    ASSERT_EQ(recorder.smashedAt.size(), 10u);
    const double delay = host.SentAt("GameEnded_") - recorder.smashedAt.back();
    EXPECT_GE(delay, 0.2 - 1e-9);
    EXPECT_LT(delay, 0.2 + HostDriver::kStep) << "in the first frame 0.2 s after the last smash";
    const nlohmann::json stats = host.Report();
    EXPECT_EQ(stats["bricksSmashed"], 10);
    EXPECT_EQ(stats["Score"], 250);
    EXPECT_GE(stats["serieBricksSmashed"], 1) << "the last brick is in the run still going at the end";
    EXPECT_LE(stats["GoalsReceived"], 1) << "the autopilot loses few balls";
    EXPECT_NEAR(slowest, 15.0f, 0.5f) << "the ball keeps its speed";
    EXPECT_NEAR(fastest, 15.0f, 0.5f);

    EXPECT_EQ(host.engine().time().TimeScale(), 0.0f) << "the game is frozen";
    EXPECT_FALSE(host.Ball().started());
    EXPECT_FALSE(host.Board().acceptInputs);
    const auto* endScreen = host.engine().FindObjectOfType<MatchEndUI>();
    ASSERT_NE(endScreen, nullptr);
    EXPECT_EQ(endScreen->ShownLines(),
              (std::vector<std::string>{"Score: 250", "Biggest Serie: " + std::to_string(stats["MaxSerieCount"].get<int>())}));

    host.Autopilot(5.0);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1) << "nothing more once it is over";
    EXPECT_EQ(host.CountStartingWith("SetEnded_"), 0);
}

TEST(BreakoutEndToEnd, FourBricksInARowScoreAHundredShowTheSeriesAndTheBoardRecordsIt) {
    BreakoutHost host;
    Recorder& recorder = Listen(host);
    host.Start(kDifficultyOne);
    UntilInPlay(host);
    // Straight up under each brick of the lower row in turn, the ball thrown again on its way down.
    for (const float x : {-3.6f, -1.8f, 0.0f, 1.8f}) {
        // The brick centres of a row of five are 1.8 apart, from -3.6 to 3.6. Aiming 0.3 to the
        // side stays well inside the brick, whose half width is 0.9.
        Throw(host, {x + 0.3f, 1.5f}, {0.0f, 15.0f});
        // Waiting for the count to rise, rather than for a fixed time, lets the next throw catch
        // the ball before it falls to the board, which would close the series.
        const std::size_t before = recorder.smashedAt.size();
        for (int i = 0; i < 60 && recorder.smashedAt.size() == before; ++i) host.Ride(1.0 / 60.0);
        ASSERT_EQ(recorder.smashedAt.size(), before + 1) << "the brick over " << x;
    }
    EXPECT_EQ(host.Stats().Stats().Score(), 100);
    EXPECT_EQ(host.Stats().Stats().serieBricksSmashed(), 4);
    // A run of one is not shown, so four bricks give three counts.
    EXPECT_THAT(recorder.seriesShown, ElementsAre(2, 3, 4));
    EXPECT_EQ(recorder.bigSeries, 2) << "at 2 and at 4";
    const auto* serie = host.engine().FindObjectOfType<SerieScoreUI>();
    ASSERT_NE(serie, nullptr);
    EXPECT_TRUE(serie->gameObject().ActiveInHierarchy());
    EXPECT_EQ(serie->scoreText->text, "4");
    EXPECT_TRUE(host.Board().cheerFaceBubble->ActiveSelf()) << "the cheer bubble of a big series";

    // Down onto the middle of the board: the series closes.
    Throw(host, {host.Board().transform().Position().x, -3.0f}, {0.0f, -15.0f});
    // 0.3 s at 15 units/s is 4.5 units: enough to land on the board, and too little to climb back
    // to a brick, which would open a new series.
    host.Ride(0.3);
    EXPECT_EQ(host.Stats().Stats().serieBricksSmashed(), 0);
    EXPECT_THAT(host.Stats().Stats().achievedSerieCounts(), ElementsAre(4));
    EXPECT_EQ(host.Stats().Stats().GoalsReceived(), 0);
}

TEST(BreakoutEndToEnd, TwoBallsLostInARowShowTheFailBubbleAndABrickBetweenStartsTheCountAgain) {
    BreakoutHost host;
    Recorder& recorder = Listen(host);
    host.Start(kDifficultyOne);
    GameObject& failBubble = *host.Board().failFaceBubble;
    const auto lose = [&] {
        Throw(host, {-7.0f, -4.5f}, {0.0f, -15.0f});  // past the board, towards the goal line
        host.Ride(0.2);
    };

    UntilInPlay(host);
    lose();
    EXPECT_EQ(host.Stats().Stats().GoalsReceived(), 1);
    EXPECT_FALSE(host.Ball().started()) << "a new ball rests on the board";
    EXPECT_FALSE(failBubble.ActiveSelf()) << "one lost ball is no run";
    UntilInPlay(host);
    // UntilInPlay returns in the first frame of play, so the ball is thrown away before it can
    // reach a brick and break the run of losses.
    lose();
    EXPECT_EQ(host.Stats().Stats().serieGoalsReceived(), 2);
    EXPECT_EQ(recorder.failures, 1);
    EXPECT_TRUE(failBubble.ActiveSelf());

    // A brick, then a ball lost: the run starts again from one, and nobody boos.
    UntilInPlay(host);
    const int bricks = host.Stats().Stats().bricksSmashed();
    Throw(host, {0.3f, 1.5f}, {0.0f, 15.0f});
    host.Ride(0.3);
    ASSERT_EQ(host.Stats().Stats().bricksSmashed(), bricks + 1);
    EXPECT_EQ(host.Stats().Stats().serieGoalsReceived(), 0);
    lose();
    EXPECT_EQ(host.Stats().Stats().serieGoalsReceived(), 1);
    EXPECT_EQ(recorder.failures, 1);
    EXPECT_EQ(host.Stats().Stats().GoalsReceived(), 3);
    // The bubble and the 1 s rest both start with the second loss. The rest, 0.3 s for the brick
    // and 0.2 s for the third loss make 1.5 s; this 0.2 s more passes the 1.6 s.
    host.Ride(0.2);
    EXPECT_FALSE(failBubble.ActiveSelf()) << "shown for 1.6 s";
}

TEST(BreakoutEndToEnd, TheEndButtonEndsTheMatchOnceAndTheLastBrickDoesNotEndItAgain) {
    BreakoutHost host;
    host.Start(kDifficultyOne);
    host.Autopilot(3.0);
    // End is reached through the pause screen, which is why GamePaused is in the list below.
    ASSERT_EQ(host.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);
    ASSERT_EQ(host.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_BREAKOUT", "GameInitialized",
                                          "GameStarted", "GamePaused", StartsWith("GameEnded_{")));
    EXPECT_EQ(host.engine().time().TimeScale(), 0.0f);
    host.Autopilot(10.0);
    EXPECT_EQ(host.CountStartingWith("GameEnded_"), 1);
}

TEST(BreakoutEndToEnd, TheLastBricksPendingEndNeverEndsTheNextMatch) {
    for (const bool endPressed : {false, true}) {
        SCOPED_TRACE(endPressed);
        BreakoutHost host;
        host.Start(kDifficultyOne);
        // Runs for a minute at most and stops in the frame that empties the wall, while the end is
        // still 0.2 s away.
        for (int i = 0; i < 60 * 60 && !host.Bricks().empty(); ++i) host.Autopilot(1.0 / 60);
        ASSERT_TRUE(host.Bricks().empty());
        // Within the 0.2 s: the pause screen's end, or straight away a new match.
        if (endPressed) {
            ASSERT_EQ(host.Press(ui::ButtonRole::Pause), ui::PressResult::Pressed);
            ASSERT_EQ(host.Press(ui::ButtonRole::End), ui::PressResult::Pressed);
        }
        // 1 when the button ended the match, 0 when the new match comes first; comparing with this
        // count covers both.
        const int ended = host.CountStartingWith("GameEnded_");
        host.Start(kDifficultyOne);
        // One second is five times the delay, so an end still waiting from the old wall would come
        // due here and freeze the new match.
        host.Ride(1.0);
        EXPECT_EQ(host.CountStartingWith("GameEnded_"), ended) << "the old wall's end is not the new match's";
        EXPECT_EQ(host.engine().time().TimeScale(), 1.0f);
        EXPECT_FALSE(host.Bricks().empty());
    }
}

TEST(BreakoutEndToEnd, RedoAndBackAreOfferedOnTheEndScreenOnlyInAnActivity) {
    for (bool activity : {false, true}) {
        SCOPED_TRACE(activity);
        BreakoutHost host;
        // Doubled braces are literal ones for fmt, and a bool is printed as true or false, which
        // is valid JSON.
        host.Start(fmt::format(R"({{"difficulty": 1, "isActivity": {}}})", activity));
        host.Ride(0.5);
        host.Press(ui::ButtonRole::Pause);
        host.Press(ui::ButtonRole::End);
        ASSERT_EQ(host.CountStartingWith("GameEnded_"), 1);
        host.ClearMessages();
        const auto expected = activity ? ui::PressResult::Pressed : ui::PressResult::NotShown;
        EXPECT_EQ(host.Press(ui::ButtonRole::Redo), expected);
        EXPECT_EQ(host.Press(ui::ButtonRole::Back), expected);
        EXPECT_EQ(host.Texts(), activity ? (std::vector<std::string>{"RedoPressed", "BackPressed"}) : std::vector<std::string>{});
    }
}

TEST(BreakoutEndToEnd, StartGameTwiceBuildsOneWallAndEachSmashCountsOnce) {
    BreakoutHost host;
    Recorder& recorder = Listen(host);
    host.Start(R"({"difficulty": 4})");  // 3 × 6
    host.Autopilot(2.0);
    host.Start(kDifficultyOne);
    host.Ride(1.0 / 60.0);
    EXPECT_EQ(host.Bricks().size(), 10u) << "the first wall is gone";
    EXPECT_EQ(host.engine().FindObjectOfType<BreakoutBricksHandler>()->liveBricks().size(), 10u);
    EXPECT_EQ(host.Stats().Stats().Score(), 0);
    // Start resets the statistics but not the recorder, so it is emptied by hand before the two
    // are compared.
    recorder.smashedAt.clear();
    host.Autopilot(8.0);
    ASSERT_FALSE(recorder.smashedAt.empty());
    // Had the second Start subscribed the statistics once more, they would count 2 for each smash
    // while the recorder hears 1.
    EXPECT_EQ(host.Stats().Stats().bricksSmashed(), static_cast<int>(recorder.smashedAt.size())) << "each smash counted once";
    EXPECT_EQ(host.Stats().Stats().Score(), 25 * static_cast<int>(recorder.smashedAt.size()));
    EXPECT_EQ(host.CountStartingWith("GameStarted"), 2);
}

TEST(BreakoutEndToEnd, AFreshMatchHearsNoCheerOrGroanLeftOverFromTheMatchBefore) {
    BreakoutHost host;
    host.Start(kDifficultyOne);
    UntilInPlay(host);
    // A brick (its cheer due 0.25 s later) and a lost ball (its groan due 0.8 s later), then the
    // match ended at once: the frozen game keeps both waiting.
    Throw(host, {0.3f, 1.5f}, {0.0f, 15.0f});
    host.Ride(0.1);
    ASSERT_EQ(host.Stats().Stats().bricksSmashed(), 1);
    Throw(host, {-7.0f, -4.5f}, {0.0f, -15.0f});
    // At most 0.2 s have passed since the smash and 0.1 s since the loss, so neither the 0.25 s
    // cheer nor the 0.8 s groan has come due.
    host.Ride(0.1);
    ASSERT_EQ(host.Stats().Stats().GoalsReceived(), 1);
    host.Press(ui::ButtonRole::Pause);
    ASSERT_EQ(host.Press(ui::ButtonRole::End), ui::PressResult::Pressed);

    host.Start(kDifficultyOne);
    const Transform& sounds = host.engine().FindObjectOfType<BreakoutAudioController>()->transform();
    const std::set<std::string> reactions{"oui", "hihi", "ftou", "pe"};
    // One second outlasts the longer delay of 0.8 s, and the ball is resting on the board
    // meanwhile, so a reaction could only come from the old match. Each frame is looked at, so
    // that a sound object gone a moment later is still seen.
    for (int frame = 0; frame < 60; ++frame) {
        host.Ride(1.0 / 60.0);
        for (std::size_t i = 0; i < sounds.ChildCount(); ++i)
            EXPECT_FALSE(reactions.contains(sounds.Child(i).gameObject().Name()))
                << sounds.Child(i).gameObject().Name() << " in frame " << frame << " of a match with nothing to react to";
    }
}

TEST(BreakoutEndToEnd, ForcesBeforeStartGameAndMalformedCallsChangeNothing) {
    BreakoutHost host;
    // The call itself succeeds even when its text cannot be used, unlike the calls below to
    // methods that do not exist.
    for (const char* bad : {"", "{", R"({"first": "x"})", R"({"first": 1e400})", R"({"first": -5, "second": 1e38})"})
        EXPECT_TRUE(host.Call(host.Manager(), "setPlatformForces", bad).Ok()) << bad;
    host.Ride(1.0, 100.0f, 0.0f);
    EXPECT_EQ(host.Board().transform().Position().x, 0.0f) << "no match, no movement";
    EXPECT_EQ(host.Call(host.Manager(), "setForce", "3").outcome, CallResult::Outcome::NoSuchMethod);
    EXPECT_EQ(host.Call(host.Manager(), "startNextSet").outcome, CallResult::Outcome::NoSuchMethod);
    EXPECT_EQ(host.Call(host.Manager(), "setRepCycleHappened").outcome, CallResult::Outcome::NoSuchMethod);
    // GameStarted is still sent for text that cannot be read, but no wall is built and no ball is
    // kicked off.
    host.Start("not json");
    host.Ride(2.0);
    EXPECT_THAT(host.Texts(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_BREAKOUT", "GameInitialized", "GameStarted"));
    EXPECT_TRUE(host.Bricks().empty()) << "no match, no wall";
    EXPECT_FALSE(host.Ball().started());

    // In a match, forces that are not numbers leave the board where it was going.
    host.Start(kDifficultyOne);
    host.Ride(0.5, 20.0f, 80.0f);
    const float target = host.Board().targetX;
    EXPECT_GT(target, 0.0f) << "more weight on the right foot moves right";
    // NaN is not a JSON number, 1e39 is above the largest float, about 3.4e38, and the last is an
    // array without the two fields.
    for (const char* bad : {R"({"first": NaN, "second": 1})", R"({"first": 1e39, "second": 1})", "[]"})
        host.Call(host.Manager(), "setPlatformForces", bad);
    EXPECT_EQ(host.Board().targetX, target);
}

TEST(BreakoutEndToEnd, TheFrameRateShowsFromOneSecondOnAndFramesOfNoRealTimeBreakNothing) {
    BreakoutHost host;
    host.Start(kDifficultyOne);
    const auto& hud = *host.engine().FindObjectOfType<BreakoutMatchUI>();
    ASSERT_TRUE(hud.fpsText);
    host.Ride(0.9);
    EXPECT_EQ(hud.fpsText->text, "") << "nothing before the first second";
    host.Ride(0.2);
    EXPECT_EQ(hud.fpsText->text, "60");
    // Frames whose real step is 0 (or bad) move no game time: the readout waits, and says 60
    // again at the next second of real frames.
    for (const double step : {0.0, -1.0, static_cast<double>(kNaN), static_cast<double>(kInf)}) host.module().Frame(step);
    // 1.1 s have been played, so one more second crosses the next mark at 2 s and the text is
    // written again.
    host.Ride(1.0);
    EXPECT_EQ(hud.fpsText->text, "60");
}

TEST(FrameRate, IsOneOverTheRealStepTruncatedAndDefinedForEveryStep) {
    // The quotient is cut towards zero: 1 / 0.3 is 3.33 and gives 3, 1 / 2 gives 0, 1 / -0.5 gives
    // -2. Converting a double outside the range of int is undefined in C++, so values too large
    // are held at INT_MAX and NaN is given 0.
    const struct {
        double step;
        int expected;
    } cases[] = {
        {1.0 / 60.0, 60}, {1.0 / 30.0, 30}, {0.3, 3}, {1.0 / 59.9, 59}, {2.0, 0},
        {0.0, INT_MAX},   // 1 / 0 is +inf, saturated
        {1e-300, INT_MAX}, {static_cast<double>(kNaN), 0}, {static_cast<double>(kInf), 0}, {-0.5, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(FrameRate(c.step), c.expected) << c.step;
}

}  // namespace
}  // namespace ruvo::testing
