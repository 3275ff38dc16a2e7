// The autopilot of a play: a host-side player per game that reads the scene (the player, the
// items, the enemies) and makes the calls a skilled user's forces would, so a headless play or
// a snapshot shows a game being played. Its calls go through PlayHost::Call like any other, so
// they are printed, and a recording of an autopilot's play replays exactly.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/InputForces.h"
#include "app/Play.h"
#include "platform/Engine.h"

namespace ruvo::app {

/// One call to the game's entry object.
struct AutopilotCall {
    std::string method;  ///< "setPlatformForces"
    std::string argument;

    bool operator==(const AutopilotCall&) const = default;
};

/// A game's player on the host's side.
class Autopilot {
public:
    virtual ~Autopilot() = default;
    /// Asked on the host's turn before each frame: the call the player's forces would make
    /// now, or none while there is nothing to play (no match running, no scene yet).
    virtual std::optional<AutopilotCall> Next(const Engine& engine) = 0;
};

/// The autopilot of `gameType`; nullptr for a game that has none yet.
std::unique_ptr<Autopilot> MakeAutopilot(std::string_view gameType);

/// Plays by an autopilot: before each frame it asks for the autopilot's call and makes it to
/// the entry object, each method's value only when it changed and at most once every
/// kSendInterval (SendThrottle), so that the printed play stays readable.
class AutopilotDriver final : public PlayDriver {
public:
    explicit AutopilotDriver(std::unique_ptr<Autopilot> pilot) : pilot_(std::move(pilot)) {}

    bool BeforeFrame(PlayHost& host) override;
    bool AfterFrame(PlayHost&) override { return true; }

private:
    std::unique_ptr<Autopilot> pilot_;
    std::map<std::string, SendThrottle, std::less<>> sends_;
};

/// The driver that plays `host`'s game by its autopilot when its options ask for one
/// (AutopilotPlays); nullptr otherwise, and for a game without an autopilot, which then plays
/// idle — said once in the engine's log when --autopilot was given.
std::unique_ptr<PlayDriver> AutopilotFor(PlayHost& host);

}  // namespace ruvo::app
