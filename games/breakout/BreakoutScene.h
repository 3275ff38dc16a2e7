// The Breakout scene: Ruvo on his board at the bottom of a walled arena, the ball, the wall of
// bricks above, the water below, the screens and the sounds, with the designer's values. The
// host talks to "BreakoutManager".
#pragma once

namespace ruvo {

class Engine;

/// Builds the scene into the engine's active scene (a SceneBuilder).
void BuildBreakoutScene(Engine& engine);

}  // namespace ruvo
