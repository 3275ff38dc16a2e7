// The scene builder of each game, by game type: what the module registers under the game's
// scene name.
#pragma once

#include <string_view>

#include "platform/Scene.h"

namespace ruvo {

/// The builder of the game `gameType`'s scene. A game not built yet has an empty scene: it
/// loads and is announced, and calls to its entry object find no such object.
SceneBuilder GameSceneBuilder(std::string_view gameType);

}  // namespace ruvo
