// The Rugby scene: the pitch, Ruvo, the balls and the opponents, their spawners, the fireworks,
// the sounds and the screens, with the designer's values. The host talks to "RugbyManager".
#pragma once

namespace ruvo {

class Engine;

/// Builds the scene into the engine's active scene (a SceneBuilder).
void BuildRugbyScene(Engine& engine);

}  // namespace ruvo
