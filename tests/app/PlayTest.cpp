// The play: how long it runs (its frames for --seconds and --fps, bounded so that a recording's
// closing moment can be read back, and an end as soon as the output fails), its drivers' turns,
// the host's calls and presses — startGame with its configuration right after initGame — what
// the listener hears of them and how they replay, and the picture of the last frame.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/DefaultConfigs.h"
#include "app/Picture.h"
#include "app/Play.h"
#include "app/Replay.h"
#include "tests/app/FakeGame.h"
#include "tests/app/Files.h"

namespace ruvo::app {
namespace {

// Drives PlayHost, and PlayRun around it, through short plays and checks what comes out: printed
// lines, recorded steps, the calls the game heard and the picture. Most game tests go through
// FakePlay, which puts a fake scene in place of the Surf game's before the play runs, so that the
// calls reaching the entry object can be read afterwards. The recorded steps are also written as a
// session and replayed into a second module, which must hear the same calls. This first test
// covers the frame count those plays are run with.
TEST(PlayFrames, AreSecondsTimesFramesASecondRoundedUpButNoneEndingAfterTheLastMoment) {
    struct Case {
        double seconds, fps;
        std::int64_t frames;
    };
    // Fractions round up, so 2.5 s at 1 fps take 3 frames, unless the last frame would end after
    // 86400 s. At 23.976 fps, 86400 s are 2071526.4 frames; 2071527 would end about 0.025 s too
    // late, so the count drops to 2071526. At 0.001 fps a frame lasts 1000 s, and 86 is the most
    // that fit.
    const Case cases[] = {
        {1, 30, 30},
        {0.5, 60, 30},
        {0.3, 10, 3},  // 3.0000000000000004 frames, forgiven its rounding
        {2.5, 1, 3},
        {86400, 1000, 86'400'000},
        // ceil(S × F) frames would end after 86400 s.
        {86400, 23.976, 2'071'526},
        {86399.99, 23.976, 2'071'526},
        {86400, 0.001, 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.fps << " fps");
        const std::int64_t frames = PlayFrames(c.seconds, c.fps);
        EXPECT_EQ(frames, c.frames);
        // The moment a recording of it ends with is one a session can hold.
        const SessionStep end{FrameStart(frames + 1, c.fps), {}};
        // The time must survive being written as text and read back without losing a digit, hence
        // the exact comparison.
        EXPECT_EQ(ReadSession(SessionLine(end)).at(0).at, end.at);
    }
}

TEST(PlayHost, EndsAfterTheFrameWhereTheOutputFails) {
    PlayOptions options;
    options.gameType = "KANGAROO_SURFING";
    options.seconds = 1;
    options.fps = 30;
    std::vector<std::string> lines;
    const auto printer = MakeJsonPrinter([&](std::string_view line) { lines.emplace_back(line); });
    int checks = 0;
    PlayHost host(options, *printer);
    // The last argument is asked once after each frame, and true ends the play: 30 frames were
    // due, the third answer stops it at 3, and the summary is still printed as the last line.
    const RunSummary summary = host.Run(PlayFrames(options.seconds, options.fps), nullptr, [&] { return ++checks == 3; });
    EXPECT_EQ(summary.frames, 3);
    EXPECT_EQ(checks, 3);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), ::testing::StartsWith(R"({"summary":{"frames":3,)"));
}

// Notes each turn it takes, and ends the play at chosen ones.
class Turns final : public PlayDriver {
public:
    // The list is held by reference and shared by the drivers of a chain, which is what shows
    // their order; it must outlive them.
    Turns(std::string name, std::vector<std::string>& heard, std::string endAt = "")
        : name_(std::move(name)), heard_(heard), endAt_(std::move(endAt)) {}
    bool BeforeFrame(PlayHost& host) override { return Take(host, "before"); }
    bool AfterFrame(PlayHost& host) override { return Take(host, "after"); }

private:
    bool Take(PlayHost& host, std::string_view when) {
        const std::string turn = fmt::format("{} {} {}", name_, when, host.engine().time().FrameCount());
        heard_.push_back(turn);
        // Returning false ends the play. An empty endAt_ leaves only the name and a blank, which
        // equals no turn, so such a driver never ends it.
        return turn != fmt::format("{} {}", name_, endAt_);
    }

    std::string name_;
    std::vector<std::string>& heard_;
    std::string endAt_;
};

TEST(DriverChain, TakesTheTurnsInOrderUntilOneEndsThePlay) {
    struct Case {
        const char* endAt;  // the first driver's turn that ends the play
        std::vector<std::string> turns;
    };
    const Case cases[] = {
        {"", {"a before 0", "b before 0", "a after 1", "b after 1", "a before 1", "b before 1", "a after 2", "b after 2"}},
        {"before 1", {"a before 0", "b before 0", "a after 1", "b after 1", "a before 1"}},
        {"after 1", {"a before 0", "b before 0", "a after 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endAt);
        PlayOptions options;
        options.gameType = "KANGAROO_MEMORY";
        const auto silent = MakeTextPrinter([](std::string_view) {});
        PlayHost host(options, *silent);
        std::vector<std::string> turns;
        DriverChain chain;
        chain.Add(std::make_unique<Turns>("a", turns, c.endAt));
        // A null driver may be added and takes no turn: the expected lists hold only a and b.
        chain.Add(nullptr);
        chain.Add(std::make_unique<Turns>("b", turns));
        host.Run(2, &chain);
        EXPECT_EQ(turns, c.turns);
    }
}

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Pair;
using ruvo::testing::FakeEntry;
using ruvo::testing::FindFakeEntry;
using ruvo::testing::InstallFakeGame;
using ruvo::testing::Steering;
using Action = decltype(SessionStep::action);

const GameDescriptor& kSurf = *FindGame("KANGAROO_SURFING");

// A play of the fake Surf game for `seconds`, printed as text into `lines`, its steps heard.
struct FakePlay {
    PlayOptions options;
    std::vector<std::string> lines;
    std::vector<SessionStep> steps;
    // The lambda keeps this, as does the step listener given to the host, so a FakePlay must stay
    // where it was built; a moved one would still write to the old object.
    std::unique_ptr<EventPrinter> printer = MakeTextPrinter([this](std::string_view line) { lines.emplace_back(line); });
    std::unique_ptr<PlayHost> host;

    explicit FakePlay(double seconds, std::optional<std::string> config = std::nullopt) {
        options.gameType = kSurf.gameType;
        options.seconds = seconds;
        options.config = std::move(config);
        host = std::make_unique<PlayHost>(options, *printer, [this](const SessionStep& step) { steps.push_back(step); });
        // The fake scene has to be registered before Run, during which the game's scene is loaded.
        InstallFakeGame(host->engine(), kSurf, Steering::Platforms);
    }
    RunSummary Run() { return host->Run(PlayFrames(options.seconds, options.fps)); }
    // Call this only once the scene is loaded, after Run: before that FindFakeEntry gives nullptr,
    // which is dereferenced here.
    FakeEntry& Entry() { return *FindFakeEntry(host->engine(), kSurf); }
};

TEST(PlayHost, StartsTheGameWithItsDefaultConfigurationRightAfterInitGame) {
    FakePlay play(0.1);
    play.Run();
    const std::string config = DefaultConfig(kSurf.gameType).value();
    EXPECT_THAT(play.Entry().heard, ElementsAre(Pair("initGame", ""), Pair("startGame", config)));
    EXPECT_THAT(play.lines, Contains("→ SurfManager.startGame " + ShownArgument(config)));
    EXPECT_THAT(play.lines, Contains("← GameStarted"));

    // The listener hears every call, at the host's clock: the game loads at the end of frame 2,
    // and the host answers before frame 3.
    ASSERT_EQ(play.steps.size(), 4u);
    // The game type and configuration calls reach the game as steps like any other, so startGame
    // is the last of four. Frame 3 starts at 2/60 s, and the step before it carries the same time
    // because both are sent between the same two frames.
    const SessionStep& start = play.steps[3];
    EXPECT_EQ(start.action, (Action{SessionCall{"SurfManager", "startGame", config}}));
    EXPECT_EQ(start.at, FrameStart(3, 60));
    EXPECT_EQ(play.steps[2].at, start.at);
}

TEST(PlayHost, StartsTheGameWithTheConfigurationGivenAsItIs) {
    // An empty text is still a configuration given, unlike std::nullopt, and must not be replaced
    // by the default one.
    for (const std::string config : {R"({"durationSec":5})", "not json", ""}) {
        FakePlay play(0.1, config);
        play.Run();
        EXPECT_EQ(play.Entry().ArgumentsOf("startGame"), std::vector<std::string>{config}) << "the module judges it";
    }
}

TEST(PlayHost, ARecordedPlayReplaysItsStartGame) {
    FakePlay play(0.2, R"({"durationSec":5,"note":"a \"quoted\" text"})");
    const RunSummary summary = play.Run();
    std::string session;
    for (const SessionStep& step : play.steps) session += SessionLine(step) + "\n";
    // A step without an action closes the session at the end of the last frame, so the replay runs
    // as long as the play did: 12 frames at 60 fps end at 0.2 s.
    session += SessionLine({FrameStart(summary.frames + 1, 60), {}});

    Module module;
    InstallFakeGame(module.engine(), kSurf, Steering::Platforms);
    const auto silent = MakeJsonPrinter([](std::string_view) {});
    ReplaySession(module, ReadSession(session), 60, *silent);
    ASSERT_NE(FindFakeEntry(module.engine(), kSurf), nullptr);
    EXPECT_EQ(FindFakeEntry(module.engine(), kSurf)->heard, play.Entry().heard);
}

TEST(PlayHost, PressesAButtonAsAPersonWouldAndSaysWhenNoneIsShown) {
    FakePlay play(0.1);
    play.host->Press(ButtonRole::Pause);
    EXPECT_THAT(play.lines, ElementsAre("→ press pause", "  (no pause button is shown)")) << "nothing is shown yet";
    play.Run();
    play.lines.clear();
    play.host->Press(ButtonRole::Pause);
    EXPECT_THAT(play.lines, ElementsAre("→ press pause"));
    // One click, not two: the press made before the scene was loaded is not kept for later, though
    // it was printed and recorded.
    EXPECT_EQ(ruvo::testing::PauseClicks(play.host->engine()), 1);

    ASSERT_GE(play.steps.size(), 3u);
    const SessionStep& last = play.steps.back();
    EXPECT_EQ(last.action, Action{ButtonRole::Pause});
    EXPECT_EQ(last.at, play.host->Clock());
    EXPECT_EQ(play.steps[0].action, Action{ButtonRole::Pause});
    EXPECT_EQ(play.steps[0].at, 0.0) << "before the first frame";
}

// Sends a message when the button it listens to is clicked, as a game's pause button does.
class SendsOnClick : public Component {
public:
    void OnClick() { engine().SendToHost("GamePaused"); }
};

TEST(PlayHost, TellsAClickOnAButtonAsItsPressBeforeTheMessagesThePressCaused) {
    FakePlay play(0.1);
    play.Run();
    GameObject& pause = *play.host->engine().FindObject("pause");
    // The button exists only after Run has loaded the scene, so the second listener is added here,
    // beside the click counter already subscribed.
    pause.GetComponent<ui::Button>()->onClick.Subscribe(&pause.AddComponent<SendsOnClick>(), &SendsOnClick::OnClick);
    play.lines.clear();
    play.steps.clear();
    const Screen& screen = play.host->engine().screen();
    play.host->Click({static_cast<float>(screen.Width()) / 2, static_cast<float>(screen.Height()) / 2});
    EXPECT_THAT(play.lines, ElementsAre("→ press pause", "← GamePaused"));
    // The host reports the click as a press, but the button must not be both clicked and pressed,
    // which would count 2.
    EXPECT_EQ(ruvo::testing::PauseClicks(play.host->engine()), 1) << "clicked once";
    ASSERT_EQ(play.steps.size(), 1u) << "recorded as the press";
    EXPECT_EQ(play.steps[0].action, Action{ButtonRole::Pause});

    // The fake game's button covers the screen: a click outside it presses nothing.
    play.lines.clear();
    play.host->Click({-5.0f, -5.0f});
    EXPECT_TRUE(play.lines.empty());
    // The steps were not cleared, so the one left is the earlier press and the click outside added
    // none.
    EXPECT_EQ(play.steps.size(), 1u);
}

TEST(PlayHost, DrawsEveryFrameAtTheScreenSizeOnceAsked) {
    FakePlay play(0.1);
    EXPECT_EQ(play.host->Picture(), nullptr);
    // The size is set before drawing is asked for, and the picture must take it over from the
    // screen.
    play.host->engine().screen().SetSize(320, 180);
    play.host->Draw();
    play.host->Draw();  // once is enough
    ASSERT_NE(play.host->Picture(), nullptr);
    play.Run();
    EXPECT_EQ(play.host->Picture()->width, 320);
    EXPECT_EQ(play.host->Picture()->height, 180);
    EXPECT_FALSE(play.host->Picture()->items.empty()) << "the fake game's button";
}

TEST(PlayHost, AGameTypeOutsideTheCatalogueIsPlayedWithoutAGame) {
    PlayOptions options;
    options.gameType = "BALANCE_ASSESSMENT";
    options.seconds = 0.5;
    std::vector<std::string> lines;
    const auto printer = MakeTextPrinter([&](std::string_view line) { lines.emplace_back(line); });
    PlayHost host(options, *printer);
    EXPECT_EQ(host.EntryObject(), "");
    // Half a second at the default 60 fps is 30 frames: the unknown game is reported in the output
    // and does not cut the play short.
    EXPECT_EQ(host.Run(PlayFrames(options.seconds, options.fps)).frames, 30);
    EXPECT_THAT(lines, Contains("  (Failed to get a valid sceneName)"));
}

// PlayRun writes the picture of the last frame where --snapshot says.
TEST(PlayRun, WritesThePictureOfTheLastFrame) {
    if (!CanDraw()) GTEST_SKIP() << "built without SDL";
    ruvo::testing::TempFolder folder;
    PlayOptions options;
    options.gameType = "KANGAROO_SMOOTHIE";
    options.seconds = 0.1;
    options.size = {320, 200};
    options.snapshot = (folder.path() / "last.png").string();
    const auto silent = MakeTextPrinter([](std::string_view) {});
    PlayRun run(options, *silent);
    std::string error;
    ASSERT_TRUE(run.Open(error)) << error;
    RunSummary summary;
    ASSERT_TRUE(run.Run({}, summary, error)) << error;
    EXPECT_EQ(summary.frames, 6);
    EXPECT_EQ(ruvo::testing::PngSize(options.snapshot), (PixelSize{320, 200}));

    options.snapshot = (folder.path() / "no" / "such" / "folder.png").string();
    PlayRun nowhere(options, *silent);
    // Open does not try the snapshot path, so a folder that does not exist shows only when Run
    // writes the picture at the end.
    ASSERT_TRUE(nowhere.Open(error)) << error;
    EXPECT_FALSE(nowhere.Run({}, summary, error));
    EXPECT_EQ(error, "cannot write '" + options.snapshot + "': No such file or directory");
    EXPECT_EQ(summary.frames, 6) << "the play ran all the same";
}

TEST(WritePicture, RefusesAListWithoutAScreen) {
    if (!CanDraw()) GTEST_SKIP() << "built without SDL";
    Log log;
    std::string error;
    // A default DrawList is what a play without a frame would leave; it is refused with a reason
    // of its own instead of a system error.
    EXPECT_FALSE(WritePicture(DrawList{}, "never.png", log, error));
    EXPECT_EQ(error, "cannot write 'never.png': no frame was drawn");
}

}  // namespace
}  // namespace ruvo::app
