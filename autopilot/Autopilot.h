// The autopilot of a game: a host-side player that reads the scene (the player, the items, the
// enemies) and makes the calls a skilled user's forces would, so a headless play, a snapshot or
// a test shows the game being played. Each game's own lives in its folder; the command-line
// program drives them through this interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Engine.h"

namespace ruvo {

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
    /// Asked on the host's turn before each frame: the method of the call the player would make
    /// now, known before planning it, so that the host plans the call (Next) only when one of
    /// that method could go; empty when not known beforehand, and then Next is asked every
    /// time. It may name a method while Next finds nothing to play.
    virtual std::string_view UpcomingMethod(const Engine&) { return {}; }
    /// The call the player's forces would make now, or none while there is nothing to play (no
    /// match running, no scene yet); of the method UpcomingMethod named, when it named one.
    virtual std::optional<AutopilotCall> Next(const Engine& engine) = 0;
};

}  // namespace ruvo
