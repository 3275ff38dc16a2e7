// A play driven by its game's autopilot (autopilot/Autopilot.h, each game's own in its folder).
// Its calls go through PlayHost::Call like any other, so they are printed, and a recording of
// an autopilot's play replays exactly.
#pragma once

#include <memory>

#include "app/Play.h"
#include "autopilot/Autopilot.h"
#include "autopilot/PacedAutopilot.h"

namespace ruvo::app {

/// Plays by an autopilot: before each frame it makes the autopilot's call to the entry object,
/// each method's value only when it changed and at most once every kSendInterval
/// (PacedAutopilot), so that the printed play stays readable.
class AutopilotDriver final : public PlayDriver {
public:
    explicit AutopilotDriver(std::unique_ptr<Autopilot> pilot) : pilot_(std::move(pilot)), paced_(*pilot_) {}

    bool BeforeFrame(PlayHost& host) override;
    bool AfterFrame(PlayHost&) override { return true; }

private:
    std::unique_ptr<Autopilot> pilot_;
    PacedAutopilot paced_;
};

/// The driver that plays `host`'s game by its autopilot when its options ask for one
/// (AutopilotPlays); nullptr otherwise, and for a game without an autopilot, which then plays
/// idle — said once in the engine's log when --autopilot was given.
std::unique_ptr<PlayDriver> AutopilotFor(PlayHost& host);

}  // namespace ruvo::app
