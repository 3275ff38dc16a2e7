// The windowed play under SDL's display-less "dummy" driver, fed with synthetic events: the
// arrows and the stick shift the weight on the platforms, Space and the wheel push a single
// sensor, P and M press their buttons and a click clicks the screen, Escape or closing ends
// the play, and every frame is shown at the window's size and paced.
#if __has_include(<SDL.h>)

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Window.h"
#include "tests/app/FakeGame.h"

namespace ruvo::app {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ruvo::testing::FakeEntry;
using ruvo::testing::Steering;

// Hands SDL events to the window before chosen frames, then lets the window take its turn.
class Script final : public PlayDriver {
public:
    // Takes over the window's driver, so resetting the script also closes the play's window.
    explicit Script(std::unique_ptr<PlayDriver> window) : window_(std::move(window)) {}
    /// Events to push before frame `frame` (the first is 1) runs.
    std::map<std::int64_t, std::function<void()>> before;

    // FrameCount() is the number of frames already run, so the one about to run is one more:
    // before[1] fires while the count is 0. The events are pushed before the window takes its
    // turn, so it finds them in the queue for this same frame. Its answer is passed on unchanged,
    // which lets it end the play.
    bool BeforeFrame(PlayHost& host) override {
        if (const auto found = before.find(host.engine().time().FrameCount() + 1); found != before.end())
            found->second();
        return window_->BeforeFrame(host);
    }
    bool AfterFrame(PlayHost& host) override { return window_->AfterFrame(host); }

private:
    std::unique_ptr<PlayDriver> window_;
};

// Fills in both the place of the key and the symbol the current layout gives it, as a real key
// event has them. SDL_PushEvent copies the event, so a local one is enough.
void Key(SDL_Scancode place, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = place;
    e.key.keysym.sym = SDL_GetKeyFromScancode(place);
    SDL_PushEvent(&e);
}

// Both events are queued before the window looks, so a press has to count even when the key is up
// again by the time the frame runs.
void Tap(SDL_Scancode place) {
    Key(place, true);
    Key(place, false);
}

// Sends the press without a release, so the click must take effect on the button going down. x and
// y are in the window's own coordinates.
void Click(int x, int y, Uint8 button) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = button;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// SDL reports the wheel twice, as a fraction and as whole notches; the cast drops the fraction, so
// 0.5 would give a y of 0.
void Wheel(float notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// The order of the members matters: they are destroyed from the last to the first, so the window
// inside `script` goes before the `host` it was opened on, and the host before the `printer` it
// writes to. A test that opens a second play has to reset script and host in that same order.
class WindowedPlay : public ::testing::Test {
protected:
    PlayOptions options;
    std::vector<std::string> lines;
    // The host reports what is done in the play here, calls and presses with their times, as a
    // recording would receive it.
    std::vector<SessionStep> steps;
    // The steps handed to the pacing callback. The callback stores them and does not wait, so it
    // adds no real time to a test.
    std::vector<double> paced;
    std::unique_ptr<EventPrinter> printer = MakeTextPrinter([this](std::string_view line) { lines.emplace_back(line); });
    std::unique_ptr<PlayHost> host;
    std::unique_ptr<Script> script;

    // The drivers are set before Open, because SDL reads them when it starts up. The last argument
    // 1 replaces a value already in the environment, so a developer's own setting cannot bring up
    // a real window.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL drops stick motion while no window has the keyboard, as a dummy window never does.
        ::setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        options.size = {320, 180};
    }

    // A window on a play of the fake `gameType`, which no real scene has yet.
    void Open(std::string_view gameType, Steering steering) {
        // The options are complete before the host is built from them, so a test that changes one,
        // such as the pilot, does it before calling Open.
        options.gameType = gameType;
        host = std::make_unique<PlayHost>(options, *printer, [this](const SessionStep& step) { steps.push_back(step); });
        ruvo::testing::InstallFakeGame(host->engine(), *FindGame(gameType), steering);
        host->Draw();
        std::string error;
        auto window = OpenWindow(*host, error, [this](double step) { paced.push_back(step); });
        if (!window) GTEST_SKIP() << "no window under SDL's dummy driver: " << error;
        script = std::make_unique<Script>(std::move(window));
    }
    // Turns the seconds into frames at the play's rate: 0.5 s at 60 a second is 30 frames. The
    // script is lent to the host and stays with the fixture, so its events can be set between Open
    // and Run.
    RunSummary Run(double seconds) { return host->Run(PlayFrames(seconds, options.fps), script.get()); }
    // Looks the fake up on each call and dereferences the result, so it is meant for after a run,
    // once the game has been loaded.
    FakeEntry& Entry() { return *ruvo::testing::FindFakeEntry(host->engine(), *FindGame(options.gameType)); }

    // The host's clock of each call of `method`.
    std::vector<double> CallTimes(std::string_view method) const {
        // Taken from the recorded steps and not from what the fake heard, because the steps carry
        // the time of each call.
        std::vector<double> times;
        for (const SessionStep& step : steps)
            if (const auto* call = std::get_if<SessionCall>(&step.action); call && call->method == method)
                times.push_back(step.at);
        return times;
    }
    // Six frames at 60 a second make exactly the 0.1 s allowed, and the difference of two such
    // times can come out a hair less, hence the 1e-9. Fewer than two calls pass, so the tests
    // check the number of calls themselves.
    void ExpectAtMostTenASecond(std::string_view method) const {
        const std::vector<double> times = CallTimes(method);
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.1 - 1e-9) << "call " << i;
    }
};

TEST_F(WindowedPlay, TheArrowsShiftTheWeightOnThePlatforms) {
    Open("KANGAROO_SURFING", Steering::Platforms);
    // The key is held for 40 frames, long enough to reach the full shift and rest there; the 90
    // frames of the run leave 20 for the way back.
    script->before[30] = [] { Key(SDL_SCANCODE_LEFT, true); };
    script->before[70] = [] { Key(SDL_SCANCODE_LEFT, false); };
    Run(1.5);
    const std::vector<std::string> sent = Entry().ArgumentsOf("setPlatformForces");
    ASSERT_GE(sent.size(), 4u);
    // Each pair shares 400: even is 200 and 200, and 85/15 is 340 and 60. Left moves the first
    // pair and leaves up and down alone.
    const std::string even = R"({"first":200,"second":200,"up":200,"down":200})";
    EXPECT_EQ(sent.front(), even) << "centred as soon as the game is there";
    EXPECT_THAT(sent, Contains(R"({"first":340,"second":60,"up":200,"down":200})")) << "85/15 with the key held";
    EXPECT_EQ(sent.back(), even) << "back to even once released";
    // Up to 340 and back, a step at a time: no value twice in a row.
    std::vector<int> first;
    for (const std::string& forces : sent) first.push_back(nlohmann::json::parse(forces)["first"].get<int>());
    // With less_equal, is_sorted fails on two equal neighbours, so the values must rise strictly:
    // 200, 270, 270 would not pass. Both ranges include the peak, and max_element finds the first
    // one, so a 340 sent twice fails the second check.
    const auto peak = std::ranges::max_element(first);
    EXPECT_TRUE(std::is_sorted(first.begin(), peak + 1, std::less_equal<>())) << ::testing::PrintToString(first);
    EXPECT_TRUE(std::is_sorted(peak, first.end(), std::greater_equal<>())) << ::testing::PrintToString(first);
    ExpectAtMostTenASecond("setPlatformForces");
    // Held still from frame 45 on, the weight sends nothing until the key is let go.
    for (const double at : CallTimes("setPlatformForces"))
        EXPECT_FALSE(at > FrameStart(52, 60) && at < FrameStart(70, 60)) << at;
    EXPECT_TRUE(Entry().ArgumentsOf("setForce").empty()) << "the game takes no single force";
}

TEST_F(WindowedPlay, TheKeysSendNothingWhenAnotherPilotIsAskedFor) {
    // Left, Space and P are all tried, since the pilot decides who steers but not who may press
    // buttons: the forces must stay unsent while the pause still goes through.
    for (const Pilot pilot : {Pilot::Autopilot, Pilot::Idle}) {
        SCOPED_TRACE(static_cast<int>(pilot));
        options.pilot = pilot;
        Open("KANGAROO_SURFING", Steering::Platforms);
        script->before[10] = [] { Key(SDL_SCANCODE_LEFT, true); };
        script->before[20] = [] { Key(SDL_SCANCODE_SPACE, true); };
        script->before[30] = [] { Tap(SDL_SCANCODE_P); };
        script->before[40] = [] {
            Key(SDL_SCANCODE_LEFT, false);
            Key(SDL_SCANCODE_SPACE, false);
        };
        Run(1.0);
        EXPECT_EQ(Entry().heard.size(), 2u) << "initGame and startGame only";
        EXPECT_EQ(ruvo::testing::PauseClicks(host->engine()), 1) << "P still presses pause";
        // The window goes before the host it was opened on. Open replaces the host first, so an
        // old script left in place would hold a window on a host that no longer exists.
        script.reset();
        host.reset();
    }
}

TEST_F(WindowedPlay, TheStickShiftsTheWeightInProportion) {
    Open("KANGAROO_SURFING", Steering::Platforms);
    // Attached once the window is open and SDL is running, so the window has to notice a
    // controller plugged in during play.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    // The axes are set through the handle opened above, which must therefore stay open until the
    // run is over; it is closed before the device is detached.
    script->before[10] = [stick] {
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 16384);   // half right
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // all the way forward
    };
    Run(1.0);
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    const std::vector<std::string> sent = Entry().ArgumentsOf("setPlatformForces");
    ASSERT_FALSE(sent.empty());
    const nlohmann::json last = nlohmann::json::parse(sent.back());
    // Half right takes half of the 140 between even and full off the first platform: 200 - 70 =
    // 130. The axis ends at 32767, so 16384 is slightly more than half, and rounding may move the
    // result by one. Forward is negative in SDL, so -32768 gives the full 340 on "up".
    EXPECT_NEAR(last["first"].get<int>(), 130, 1) << sent.back();
    EXPECT_EQ(last["up"], 340) << sent.back();
}

TEST_F(WindowedPlay, SpaceAndTheWheelPushASingleSensor) {
    Open("KANGAROO_DESERT", Steering::Force);
    // The wheel sets a level that stays without any key held: 12.5 / 5 = 2.5. Space goes to the
    // top while it is down, and letting go returns to that level, not to 0.
    script->before[10] = [] { Wheel(4.0f); };  // a fifth of the top, 12.5 by default
    script->before[60] = [] { Key(SDL_SCANCODE_SPACE, true); };
    script->before[150] = [] { Key(SDL_SCANCODE_SPACE, false); };
    script->before[200] = [] { Key(SDL_SCANCODE_UP, true); };  // the game takes no platform forces
    Run(5.0);
    const std::vector<std::string> sent = Entry().ArgumentsOf("setForce");
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent.front(), "0");
    EXPECT_THAT(sent, Contains("2.5")) << "settled at the wheel's level";
    // The search finds the first 12.5, and the next check looks only behind it, because the 2.5
    // sent before Space was pressed would satisfy it otherwise.
    const auto top = std::ranges::find(sent, "12.5");
    ASSERT_NE(top, sent.end()) << "the top, with Space held";
    EXPECT_THAT(std::vector<std::string>(top + 1, sent.end()), Contains("2.5")) << "released, back to the wheel's level";
    // Up is pressed at frame 200 and never released, so the last of the 300 frames still has the
    // force at the top.
    EXPECT_EQ(sent.back(), "12.5") << "Up pushes too";
    ExpectAtMostTenASecond("setForce");
    EXPECT_TRUE(Entry().ArgumentsOf("setPlatformForces").empty());
}

TEST_F(WindowedPlay, PAndMPressTheirButtonsAndALeftClickClicksTheScreen) {
    Open("KANGAROO_SURFING", Steering::Platforms);
    script->before[10] = [] { Tap(SDL_SCANCODE_P); };
    script->before[20] = [] { Click(160, 90, SDL_BUTTON_LEFT); };  // the pause button covers the screen
    script->before[25] = [] { Click(160, 90, SDL_BUTTON_RIGHT); };
    script->before[30] = [] { Tap(SDL_SCANCODE_M); };
    Run(1.0);
    // One click from P and one from the left button; the right button adds none, and no press line
    // either.
    EXPECT_EQ(ruvo::testing::PauseClicks(host->engine()), 2);
    std::vector<std::string> presses;
    for (const std::string& line : lines)
        if (line.starts_with("→ press") || line.starts_with("  (no")) presses.push_back(line);
    // Keeps the press lines and the "no such button" errors, so that the game's own messages do
    // not disturb the order compared here.
    EXPECT_THAT(presses, ElementsAre("→ press pause", "→ press pause", "→ press mute", "  (no mute button is shown)"));
    std::vector<ButtonRole> recorded;
    for (const SessionStep& step : steps)
        if (const auto* role = std::get_if<ButtonRole>(&step.action)) recorded.push_back(*role);
    // The mute press is recorded although no button took it, so a replay meets the same error at
    // the same place.
    EXPECT_THAT(recorded, ElementsAre(ButtonRole::Pause, ButtonRole::Pause, ButtonRole::Mute)) << "a recording replays them";
}

TEST_F(WindowedPlay, EscapeOrClosingTheWindowEndsThePlay) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Escape", [] { Tap(SDL_SCANCODE_ESCAPE); }},
        {"closing", [] { Quit(); }},
    };
    for (const auto& [what, end] : cases) {
        SCOPED_TRACE(what);
        // The lines belong to the fixture and outlive each play, so those of the case before are
        // dropped.
        lines.clear();
        Open("KANGAROO_SURFING", Steering::Platforms);
        script->before[5] = end;
        // The event is pushed before frame 5 and the window answers in that same turn, so four of
        // the 600 frames asked for have run. The summary is still printed, with 4 / 60 s rounded
        // to 0.07.
        EXPECT_EQ(Run(10.0).frames, 4) << "ended before frame 5";
        EXPECT_EQ(lines.back(), "4 frames, 0.07 s of game time, 4 messages sent");
        script.reset();
        host.reset();
    }
}

TEST_F(WindowedPlay, EachFrameIsShownAtTheWindowsSizeAndPaced) {
    Open("KANGAROO_SURFING", Steering::Platforms);
    // Gives the engine a size the window does not have, so the checks below pass only if the run
    // sets it back to 320 by 180.
    host->engine().screen().SetSize(1920, 1080);
    Run(0.5);
    EXPECT_EQ(host->engine().screen().Width(), 320);
    EXPECT_EQ(host->engine().screen().Height(), 180);
    EXPECT_EQ(host->Picture()->width, 320) << "drawn at the window's size";
    // Each() also holds for an empty list, so the count is checked first: one step per frame. The
    // steps are compared exactly, as nothing is to be added to or taken off 1.0 / 60.
    EXPECT_EQ(paced.size(), 30u);
    EXPECT_THAT(paced, Each(1.0 / 60));
}

TEST_F(WindowedPlay, TheScreenStaysAwakeWhileTheModuleAsks) {
    Open("KANGAROO_SURFING", Steering::Platforms);
    Run(0.2);
    ASSERT_EQ(host->engine().screen().SleepTimeout(), Screen::Sleep::NeverSleep) << "asked from the start-up scene";
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    // This changes what the engine asks for and not SDL itself; the window carries it over during
    // the frames of the second run.
    host->engine().screen().SetSleepTimeout(Screen::Sleep::SystemSetting);
    Run(0.2);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "left to the system once the module no longer asks";
}

}  // namespace
}  // namespace ruvo::app

#endif  // __has_include(<SDL.h>)
