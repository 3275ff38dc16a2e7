// The Jungle scene: Ruvo seen from behind on a river through the jungle, the fruits and enemies
// coming down it, the banks flowing past, the screens and the sounds, with the designer's
// values. The host talks to "JungleManager".
#pragma once

namespace ruvo {

class Engine;

/// Builds the scene into the engine's active scene (a SceneBuilder).
void BuildJungleScene(Engine& engine);

}  // namespace ruvo
