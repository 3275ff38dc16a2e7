// The configuration `ruvo` starts a game with when no --config is given: the base fields every
// record has (one timed set of 30 s, plain training, a target of 10) and the game's own fields,
// which its descriptor gives (GameDescriptor::demoMembers).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruvo::app {

/// The default configuration JSON of `gameType`; nullopt for a text that is not a game type.
std::optional<std::string> DefaultConfig(std::string_view gameType);

}  // namespace ruvo::app
