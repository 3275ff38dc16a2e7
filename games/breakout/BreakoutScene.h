// The Breakout scene: Ruvo on his board at the bottom of a walled arena, the ball, the wall of
// bricks above, the water below, the screens and the sounds, with the designer's values. The
// host talks to "BreakoutManager".
#pragma once

namespace ruvo {

class Engine;

/// The names of the side walls' objects; each has a BoxCollider2D whose inner face bounds the ball.
inline constexpr const char* kBreakoutLeftWall = "LeftWall";
inline constexpr const char* kBreakoutRightWall = "RightWall";

/// Builds the scene into the engine's active scene (a SceneBuilder).
void BuildBreakoutScene(Engine& engine);

}  // namespace ruvo
