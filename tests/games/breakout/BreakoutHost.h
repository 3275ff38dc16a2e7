// Test support: a host that plays Breakout end to end — the handshake, LoadGame, initGame and
// startGame through Module::Call, then frames of a fixed step with forces from a fixed balance
// or from the autopilot (throttled as `ruvo play` sends them) — and reads what the module sent
// back and where the ball and bricks are.
#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Autopilot.h"
#include "app/BreakoutAutopilot.h"
#include "app/InputForces.h"
#include "games/breakout/BreakoutBall.h"
#include "games/breakout/BreakoutBrick.h"
#include "games/breakout/BreakoutPlayerController.h"
#include "games/breakout/BreakoutStatsHandler.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Pointer.h"
#include "tests/support/HostDriver.h"

namespace ruvo::testing {

class BreakoutHost : public HostDriver {
public:
    static constexpr const char* kManager = "BreakoutManager";

    explicit BreakoutHost(std::uint32_t seed = 7u) : HostDriver(seed) {
        Frames(1);
        Call("IntroManager", "UnityLoadedAck");
        Call("ScenesManager", "LoadGame", "KANGAROO_BREAKOUT");
        Frames(1);
        Call(kManager, "initGame");
    }

    CallResult Start(std::string_view configJson) { return Call(kManager, "startGame", configJson); }

    /// Frames for `seconds`, each after a sample with these two left/right forces.
    void Ride(double seconds, float first = 50.0f, float second = 50.0f) {
        const std::string forces = fmt::format(R"({{"first": {}, "second": {}}})", first, second);
        for (int i = 0; i < FramesIn(seconds); ++i) {
            Call(kManager, "setPlatformForces", forces);
            Frames(1);
        }
    }

    /// Frames for `seconds` (or until "GameEnded_" arrives, with `untilEnd`), the autopilot's
    /// forces sent before each as the play's driver sends them: a changed value at most ten
    /// times a second.
    void Autopilot(double seconds, bool untilEnd = false) {
        if (!pilot_) pilot_ = app::MakeBreakoutAutopilot();
        for (int i = 0; i < FramesIn(seconds) && !(untilEnd && CountStartingWith("GameEnded_") > 0); ++i) {
            if (const auto call = pilot_->Next(engine()); call && throttle_.Due(call->argument, clock_))
                Call(kManager, call->method, call->argument);
            Frames(1);
            clock_ += kStep;
        }
    }

    ui::PressResult Press(ui::ButtonRole role) { return ui::PressButton(engine(), role); }

    /// The statistics of the first message that starts with `prefix` ("GameEnded_"); null if none.
    nlohmann::json Report(std::string_view prefix = "GameEnded_") const {
        for (const SentMessage& m : bridge().sent)
            if (m.text.starts_with(prefix)) return nlohmann::json::parse(m.text.substr(prefix.size()));
        return nullptr;
    }
    /// The game time the first message starting with `prefix` left at; -1 if none.
    double SentAt(std::string_view prefix) const {
        for (const SentMessage& m : bridge().sent)
            if (m.text.starts_with(prefix)) return m.at;
        return -1.0;
    }
    int CountStartingWith(std::string_view prefix) const {
        int n = 0;
        for (const SentMessage& m : bridge().sent) n += m.text.starts_with(prefix);
        return n;
    }

    BreakoutStatsHandler& Stats() { return *engine().FindObjectOfType<BreakoutStatsHandler>(); }
    BreakoutBall& Ball() { return *engine().FindObjectOfType<BreakoutBall>(); }
    BreakoutPlayerController& Board() { return *engine().FindObjectOfType<BreakoutPlayerController>(); }
    std::vector<BreakoutBrick*> Bricks() { return engine().FindObjectsOfType<BreakoutBrick>(); }

private:
    static int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / kStep)); }

    std::unique_ptr<app::Autopilot> pilot_;
    app::SendThrottle throttle_;
    double clock_ = 0.0;
};

}  // namespace ruvo::testing
