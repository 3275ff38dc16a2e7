// The Drone scene: the sky over the terrace stack, the arena the drone flies in, the balloon
// spawner, the boss with its phases, the screens and the sounds, with the designer's values.
// The host talks to "DroneManager".
#pragma once

namespace ruvo {

class Engine;

/// Builds the scene into the engine's active scene (a SceneBuilder).
void BuildDroneScene(Engine& engine);

}  // namespace ruvo
