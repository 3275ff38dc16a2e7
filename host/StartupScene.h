// The start-up scene: the scene router (which moves to the scene that survives loads) and the
// handshake object. The module loads it before anything else.
#pragma once

#include <string_view>

namespace ruvo {

class Engine;

inline constexpr std::string_view kStartupSceneName = "Startup";

/// Builds the start-up scene's two objects, "ScenesManager" and "IntroManager".
void BuildStartupScene(Engine& engine);

}  // namespace ruvo
