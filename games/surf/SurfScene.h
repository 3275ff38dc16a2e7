// The Surf scene: Ruvo on his board at the bottom of a scrolling sea, the spawner that sends
// items and enemies down the swinging path, the water, the screens and the sounds, with the
// designer's values. The host talks to "SurfManager".
#pragma once

namespace ruvo {

class Engine;

/// Builds the scene into the engine's active scene (a SceneBuilder).
void BuildSurfScene(Engine& engine);

}  // namespace ruvo
