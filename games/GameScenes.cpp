/*
 * Picks the function that fills a game's scene by comparing the type with each known game in turn.
 */
#include "games/GameScenes.h"

#include "games/breakout/BreakoutScene.h"
#include "games/memory/MemoryScene.h"
#include "games/surf/SurfScene.h"
#include "host/GameType.h"

namespace ruvo {

SceneBuilder GameSceneBuilder(std::string_view gameType) {
    if (gameType == GameType::BREAKOUT) return BuildBreakoutScene;
    if (gameType == GameType::SURFING) return BuildSurfScene;
    if (gameType == GameType::MEMORY) return BuildMemoryScene;
    // Unmatched types, even an empty string, still get a callable builder, not a null one.
    return [](Engine&) {};
}

}  // namespace ruvo
