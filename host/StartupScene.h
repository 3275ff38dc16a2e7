// The start-up scene: the scene router (which moves to the scene that survives loads) and the
// handshake object. The module loads it before anything else.
#pragma once

#include <span>
#include <string_view>

#include "host/GameRoute.h"

namespace ruvo {

class Engine;

inline constexpr std::string_view kStartupSceneName = "Startup";

/// Builds the start-up scene's two objects, "ScenesManager" (routing by `routes`, which must
/// outlive the engine) and "IntroManager".
void BuildStartupScene(Engine& engine, std::span<const GameRoute> routes);

}  // namespace ruvo
