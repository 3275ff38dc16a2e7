// Test support: a host that plays one game end to end — the handshake, LoadGame and initGame
// through Module::Call, then startGame and frames of a fixed step, each after the host's own
// sample or the game's autopilot's (throttled as `ruvo play` sends them) — and reads what the
// module sent back. Each game's host adds the lookups its tests need.
#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "autopilot/Autopilot.h"
#include "autopilot/PacedAutopilot.h"
#include "games/Catalog.h"
#include "platform/ui/Pointer.h"
#include "tests/support/HostDriver.h"

namespace ruvo::testing {

class GameHost : public HostDriver {
public:
    GameHost(std::string_view gameType, std::uint32_t seed) : HostDriver(seed) {
        game_ = FindGame(gameType);
        if (game_ == nullptr) throw std::invalid_argument("no such game");
        manager_ = std::string(game_->entryObject);
        Frames(1);
        Call("IntroManager", "UnityLoadedAck");
        Call("ScenesManager", "LoadGame", gameType);
        Frames(1);
        Call(manager_, "initGame");
    }

    /// The game's entry object, as the catalogue names it.
    const std::string& Manager() const { return manager_; }
    CallResult Start(std::string_view configJson) { return Call(manager_, "startGame", configJson); }

    /// Frames for `seconds`, each after `method`(`argument`) on the entry object.
    void Drive(double seconds, std::string_view method, std::string_view argument) {
        for (int i = 0; i < FramesIn(seconds); ++i) {
            Call(manager_, method, argument);
            Frames(1);
        }
    }
    /// Frames for `seconds`, each after a sample with these two left/right forces.
    void Ride(double seconds, float first = 50.0f, float second = 50.0f) {
        Drive(seconds, "setPlatformForces", fmt::format(R"({{"first": {}, "second": {}}})", first, second));
    }
    /// Frames for `seconds` (or until "GameEnded_" arrives, with `untilEnd`), the game's
    /// autopilot's calls sent before each as the play's driver sends them (PacedAutopilot): a
    /// changed value of each method at most ten times a second.
    void Autopilot(double seconds, bool untilEnd = false) {
        if (!pilot_ && game_->makeAutopilot != nullptr) {
            pilot_ = game_->makeAutopilot();
            paced_ = std::make_unique<PacedAutopilot>(*pilot_);
        }
        if (!pilot_) throw std::logic_error("this game has no autopilot");
        for (int i = 0; i < FramesIn(seconds) && !(untilEnd && CountStartingWith("GameEnded_") > 0); ++i) {
            if (const auto call = paced_->Due(engine(), clock_)) {
                Call(manager_, call->method, call->argument);
                pilotCallsAt_.push_back(clock_);
            }
            Frames(1);
            clock_ += kStep;
        }
    }

    /// When each of the autopilot's calls was made, in seconds of the autopilot's frames.
    const std::vector<double>& AutopilotCallsAt() const { return pilotCallsAt_; }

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

    static int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / kStep)); }

private:
    const GameDescriptor* game_ = nullptr;
    std::string manager_;
    std::unique_ptr<ruvo::Autopilot> pilot_;
    std::unique_ptr<PacedAutopilot> paced_;
    double clock_ = 0.0;
    std::vector<double> pilotCallsAt_;
};

}  // namespace ruvo::testing
