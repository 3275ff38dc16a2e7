// Replaying a session: when each line is delivered, what the output says about it (the host's
// clock and frame), the errors calls and presses return, how far the frames run, and the frame
// a replay stops at for its picture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "tests/app/FakeGame.h"

namespace ruvo::app {
namespace {

using nlohmann::json;

struct Replayed {
    std::vector<json> lines;
    RunSummary summary;
};

Replayed ReplayText(std::string_view session, double fps, std::uint32_t seed = 5489u) {
    Replayed replayed;
    Module module({seed});
    const auto printer = MakeJsonPrinter([&](std::string_view line) { replayed.lines.push_back(json::parse(line)); });
    replayed.summary = ReplaySession(module, ReadSession(session), fps, *printer);
    return replayed;
}

std::string CallAt(double at, std::string_view object, std::string_view method) {
    return json{{"at", at}, {"object", object}, {"method", method}}.dump();
}

TEST(Replay, ACallGoesBeforeTheFirstFrameThatStartsAtOrAfterItsTime) {
    // At 10 frames a second frame n starts at (n - 1) / 10 s and ends at n / 10 s; an inbound
    // UnityLoaded is answered at once, so its answer shows where the call went.
    struct Case {
        double at;
        std::int64_t framesBefore;  // frames run when it is delivered
    };
    const Case cases[] = {{0.1, 1}, {0.25, 3}, {0.3, 3}, {0.30001, 4}, {0.95, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        const Replayed replayed = ReplayText(CallAt(c.at, "IntroManager", "UnityLoaded"), 10);
        ASSERT_FALSE(replayed.lines.empty());
        const json& answer = replayed.lines.back();
        EXPECT_EQ(answer["message"], "UnityLoaded");
        EXPECT_EQ(answer["frame"], c.framesBefore);
        EXPECT_EQ(answer["at"].get<double>(), static_cast<double>(c.framesBefore) / 10)
            << "the host's clock between those frames, exactly";
        EXPECT_FALSE(answer.contains("game")) << "the game time is the same";
        EXPECT_EQ(replayed.summary.frames, c.framesBefore) << "no frame runs after the last line";
    }
}

TEST(Replay, ACallAtTimeZeroComesBeforeTheFirstFrameBuildsTheStartupScene) {
    const Replayed replayed = ReplayText(CallAt(0, "IntroManager", "UnityLoadedAck"), 60);
    ASSERT_EQ(replayed.lines.size(), 1u);
    EXPECT_EQ(replayed.lines[0], json::parse(R"({"at":0,"frame":0,"error":"no such object"})"));
}

TEST(Replay, ReportsTheErrorOfEachCallOrPressThatDoesNotGoThrough) {
    const std::pair<std::string, std::string> cases[] = {
        {CallAt(0.5, "NoSuchManager", "initGame"), "no such object"},
        {CallAt(0.5, "IntroManager", "initGame"), "no such method"},
        {R"({"at":0.5,"object":"ScenesManager","method":"LoadGame","arg":"kangaroo_surfing"})",
         "Failed to get a valid sceneName"},
        {R"({"at":0.5,"press":"pause"})", "no pause button is shown"},
        {R"({"at":0.5,"press":"back"})", "no back button is shown"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        const Replayed replayed = ReplayText(line, 10);
        ASSERT_FALSE(replayed.lines.empty());
        const json& last = replayed.lines.back();
        EXPECT_EQ(last["error"], error);
        EXPECT_EQ(last["frame"], 5);
        EXPECT_EQ(last["at"].get<double>(), 0.5);
    }
    EXPECT_TRUE(ReplayText(CallAt(0.5, "IntroManager", "TriggerCoucou"), 10).lines.back().contains("message"))
        << "a handled call prints no error";
}

TEST(Replay, RunsTheFramesUpToTheLastLineAndPrintsWhatTheySend) {
    const Replayed replayed = ReplayText(R"({"at":1})", 10);
    EXPECT_EQ(replayed.summary.frames, 10);
    EXPECT_NEAR(replayed.summary.seconds, 1.0, 1e-9);
    // Unacknowledged, the start-up scene says UnityLoaded in its first frame and every 0.4 s.
    ASSERT_EQ(replayed.lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(replayed.lines[i]["message"], "UnityLoaded");
        EXPECT_EQ(replayed.lines[i]["frame"], 1 + 4 * static_cast<int>(i));
    }
    EXPECT_EQ(ReplayText("", 60).summary.frames, 0);
    EXPECT_EQ(ReplayText(R"({"at":0})", 60).summary.frames, 0);
}

TEST(Replay, StopsAfterTheFrameWhereTheOutputFailsAndDeliversNothingMore) {
    Module module({5489u});
    std::vector<json> lines;
    const auto printer = MakeJsonPrinter([&](std::string_view line) { lines.push_back(json::parse(line)); });
    int checks = 0;
    const std::vector<SessionStep> steps = ReadSession(CallAt(0.9, "IntroManager", "UnityLoaded") + "\n{\"at\":2}");
    const RunSummary summary = ReplaySession(module, steps, 10, *printer, [&] { return ++checks == 3; });
    EXPECT_EQ(summary.frames, 3);
    EXPECT_EQ(checks, 3);
    ASSERT_EQ(lines.size(), 1u) << "only frame 1's UnityLoaded, not the answer to the call";
    EXPECT_EQ(lines[0]["frame"], 1);
}

TEST(Replay, TheSampleSessionShakesHandsAndLoadsTheGame) {
    std::ifstream file(RUVO_TEST_DATA_DIR "/sessions/surf-handshake.jsonl", std::ios::binary);
    const std::string session((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Replayed replayed = ReplayText(session, 60);
    ASSERT_EQ(replayed.lines.size(), 3u);
    EXPECT_EQ(replayed.lines[0]["message"], "UnityLoaded");
    EXPECT_EQ(replayed.lines[0]["frame"], 1);
    // The handshake at 0.05 s goes between frames 3 and 4; the scene loads at the end of frame 4.
    EXPECT_EQ(replayed.lines[1]["message"], "GameLoaded_KANGAROO_SURFING");
    EXPECT_EQ(replayed.lines[1]["frame"], 4);
    // initGame at 0.1 s goes between frames 6 and 7: answered once the game is built, and
    // "no such object" while its scene is still empty.
    const json& init = replayed.lines[2];
    EXPECT_EQ(init["frame"], 6);
    EXPECT_TRUE(init.value("message", "") == "GameInitialized" || init.value("error", "") == "no such object") << init;
    EXPECT_EQ(replayed.summary.frames, 30);
}

TEST(Replay, TheSameSessionAndSeedPrintTheSame) {
    const std::string session = CallAt(0.02, "IntroManager", "UnityLoadedAck") + "\n" +
                                R"({"at":0.02,"object":"ScenesManager","method":"LoadGame","arg":"JUNGLE"})" + "\n" +
                                CallAt(0.2, "JungleManager", "initGame") + "\n" + R"({"at":3})";
    const Replayed first = ReplayText(session, 50, 7);
    EXPECT_EQ(first.lines, ReplayText(session, 50, 7).lines);
    EXPECT_GE(first.lines.size(), 3u);
}

TEST(Replay, StopsForItsPictureAtTheFrameThatStartsAtTheMomentPressesIncluded) {
    const GameDescriptor& surf = *FindGame("KANGAROO_SURFING");
    const std::string session = CallAt(0.05, "IntroManager", "UnityLoadedAck") + "\n" +
                                R"({"at":0.05,"object":"ScenesManager","method":"LoadGame","arg":"KANGAROO_SURFING"})" +
                                "\n" + R"({"at":0.5,"press":"pause"})" + "\n" + R"({"at":1})";
    struct Case {
        double at;
        std::int64_t frame;  // frame n starts at (n - 1) / 60 s
        int pauseClicks;
    };
    const Case cases[] = {
        {0.45, 28, 0},  // a frame starts at the moment: the press at 0.5 is still to come
        {0.49, 31, 1},  // between two starts: the next frame, after the press due before it
        {0.5, 31, 1},   // the press's own moment: its frame shows it
        {2, 121, 1},    // past the session's end at 1 s: the replay runs on to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Module module;
        ruvo::testing::InstallFakeGame(module.engine(), surf, ruvo::testing::Steering::Platforms);
        const auto silent = MakeJsonPrinter([](std::string_view) {});
        SessionPlayer player(module, 60, *silent);
        std::int64_t stoppedAt = 0;
        int clicks = -1;
        player.StopAt(c.at, [&] {
            stoppedAt = module.engine().time().FrameCount();
            clicks = ruvo::testing::PauseClicks(module.engine());
        });
        for (const SessionStep& step : ReadSession(session)) ASSERT_TRUE(player.Play(step));
        player.RunToStop();
        EXPECT_EQ(stoppedAt, c.frame);
        EXPECT_EQ(clicks, c.pauseClicks);
        EXPECT_EQ(player.Summary().frames, std::max<std::int64_t>(c.frame, 60)) << "on past the session's end only";
    }
}

}  // namespace
}  // namespace ruvo::app
