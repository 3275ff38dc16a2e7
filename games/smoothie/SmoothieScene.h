// The Smoothie scene: a beach at the sea under a day or night sky, Ruvo on the sand lifted by
// the host's force to catch the fruit flying in from the right, ships and surfers crossing the
// sea behind, the screens and the sounds, with the designer's values. The host talks to
// "SmoothieManager".
#pragma once

namespace ruvo {

class Engine;

/// Builds the scene into the engine's active scene (a SceneBuilder).
void BuildSmoothieScene(Engine& engine);

}  // namespace ruvo
