// PhaseEvents: the hub through which the boss's phases talk to its sequencer and to the game —
// one per scene, so two modules or a reloaded scene never hear each other's phases. Raising
// an event without subscribers does nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"

namespace ruvo {

/// What a phase can ask the game for.
namespace phase_action {
inline constexpr std::string_view kStartBaloonSpawn = "START_BALOON_SPAWN";
inline constexpr std::string_view kStopBaloonSpawn = "STOP_BALOON_SPAWN";
}  // namespace phase_action

class PhaseEvents : public Component {
public:
    /// A phase announces itself (the HUD shows the text).
    Event<std::string> OnPhaseStart;
    /// A phase asks the game for one of phase_action's requests.
    Event<std::string> OnPhaseAction;
    /// A phase reports that it is done.
    Event<> OnPhaseComplete;
};

}  // namespace ruvo
