// The autopilot's driver: each method's value goes to the entry object when it changed and at
// most ten times a second, printed and heard like any call; and when a play gets one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/AutopilotDriver.h"
#include "tests/app/FakeGame.h"

namespace ruvo::app {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::SizeIs;
using ruvo::testing::FindFakeEntry;
using ruvo::testing::InstallFakeGame;
using ruvo::testing::Steering;

const GameDescriptor& kSurf = *FindGame("KANGAROO_SURFING");

// Asks, once the fake game's entry object is there, for the methods in turn, one a frame, each
// with the value of the frame's number divided by `frames`.
class Scripted final : public Autopilot {
public:
    Scripted(std::vector<std::string> methods, std::int64_t frames, int& asked)
        : methods_(std::move(methods)), frames_(frames), asked_(asked) {}

    std::optional<AutopilotCall> Next(const Engine& engine) override {
        ++asked_;
        if (FindFakeEntry(engine, kSurf) == nullptr) return std::nullopt;
        const std::int64_t frame = engine.time().FrameCount();
        const auto& method = methods_[static_cast<std::size_t>(frame) % methods_.size()];
        return AutopilotCall{method, std::to_string(frame / frames_)};
    }

private:
    std::vector<std::string> methods_;
    std::int64_t frames_;
    int& asked_;
};

// A play of the fake Surf game by a scripted autopilot, its calls heard.
struct ScriptedPlay {
    PlayOptions options;
    std::vector<std::string> lines;
    std::vector<SessionStep> steps;
    int asked = 0;

    ScriptedPlay(std::string_view gameType, std::vector<std::string> methods, std::int64_t frames, double seconds) {
        options.gameType = gameType;
        const auto printer = MakeTextPrinter([this](std::string_view line) { lines.emplace_back(line); });
        PlayHost host(options, *printer, [this](const SessionStep& step) { steps.push_back(step); });
        InstallFakeGame(host.engine(), kSurf, Steering::Platforms);
        AutopilotDriver driver(std::make_unique<Scripted>(std::move(methods), frames, asked));
        host.Run(PlayFrames(seconds, options.fps), &driver);
    }

    // The host's clock and argument of each call of `method`.
    std::vector<std::pair<double, std::string>> Calls(std::string_view method) const {
        std::vector<std::pair<double, std::string>> calls;
        for (const SessionStep& step : steps)
            if (const auto* call = std::get_if<SessionCall>(&step.action); call && call->method == method)
                calls.emplace_back(step.at, call->argument.value_or(""));
        return calls;
    }
};

void ExpectAtMostTenASecond(const std::vector<std::pair<double, std::string>>& calls) {
    for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_GE(calls[i].first - calls[i - 1].first, kSendInterval - 1e-9) << "call " << i;
}

TEST(AutopilotDriver, SendsAChangingValueAtMostTenTimesASecond) {
    const ScriptedPlay play("KANGAROO_SURFING", {"setPlatformForces"}, 1, 2.0);
    const auto calls = play.Calls("setPlatformForces");
    ExpectAtMostTenASecond(calls);
    // The entry object is there from frame 3 on: a call every 6 frames after that.
    EXPECT_THAT(calls, SizeIs(20));
    EXPECT_EQ(calls.front().first, FrameStart(3, 60));
    EXPECT_THAT(play.lines, Contains("→ SurfManager.setPlatformForces " + calls.back().second)) << "printed as any call";
    EXPECT_EQ(play.asked, 120) << "asked before every frame";
}

TEST(AutopilotDriver, SendsAValueOnlyWhenItChanged) {
    // A new value every 30 frames: sent at once each time, and never again meanwhile.
    const ScriptedPlay play("KANGAROO_SURFING", {"setPlatformForces"}, 30, 2.0);
    std::vector<std::string> sent;
    for (const auto& [at, argument] : play.Calls("setPlatformForces")) sent.push_back(argument);
    EXPECT_EQ(sent, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(play.Calls("setPlatformForces")[1].first, FrameStart(31, 60));
}

TEST(AutopilotDriver, ThrottlesEachMethodOnItsOwn) {
    const ScriptedPlay play("KANGAROO_SURFING", {"setPlatformForces", "setForce"}, 1, 2.0);
    for (const std::string_view method : {"setPlatformForces", "setForce"}) {
        SCOPED_TRACE(method);
        const auto calls = play.Calls(method);
        ExpectAtMostTenASecond(calls);
        EXPECT_GE(calls.size(), 18u) << "one method's calls hold back none of the other's";
    }
}

TEST(AutopilotDriver, AsksNothingWhileThePlayHasNoEntryObject) {
    const ScriptedPlay play("BALANCE_ASSESSMENT", {"setPlatformForces"}, 1, 0.5);
    EXPECT_EQ(play.asked, 0);
    EXPECT_TRUE(play.Calls("setPlatformForces").empty());
}

TEST(AutopilotFor, GivesADriverWhenTheOptionsAskForTheGamesAutopilot) {
    struct Case {
        const char* gameType;
        Pilot pilot;
        bool window;
        bool driver;
        int warnings;
    };
    const Case cases[] = {
        {"KANGAROO_SURFING", Pilot::Default, false, true, 0},
        {"KANGAROO_SURFING", Pilot::Default, true, false, 0},  // the keys play
        {"KANGAROO_SURFING", Pilot::Autopilot, true, true, 0},
        {"KANGAROO_SURFING", Pilot::Idle, false, false, 0},
        {"KANGAROO_MEMORY", Pilot::Default, false, true, 0},
        // A type with no game, so none to pilot: idle, said only when asked for.
        {"BALANCE_ASSESSMENT", Pilot::Default, false, false, 0},
        {"BALANCE_ASSESSMENT", Pilot::Autopilot, false, false, 1},
        {"BALANCE_ASSESSMENT", Pilot::Idle, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gameType << " pilot " << static_cast<int>(c.pilot) << " window " << c.window);
        PlayOptions options;
        options.gameType = c.gameType;
        options.pilot = c.pilot;
        options.window = c.window;
        const auto silent = MakeTextPrinter([](std::string_view) {});
        PlayHost host(options, *silent);
        std::vector<std::string> warnings;
        host.engine().log().SetSink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
        EXPECT_EQ(AutopilotFor(host) != nullptr, c.driver);
        EXPECT_THAT(warnings, SizeIs(c.warnings));
        EXPECT_THAT(warnings, Each(std::string(c.gameType) + " has no autopilot yet: it plays idle"));
    }
}

}  // namespace
}  // namespace ruvo::app
