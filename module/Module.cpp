/*
 * Fills the engine with scene builders by name, then asks for the start-up scene, so every game
 * scene is registered before the first frame runs.
 */
#include "module/Module.h"

#include <string>

#include "games/GameScenes.h"
#include "host/GameType.h"
#include "host/StartupScene.h"

namespace ruvo {

Module::Module(ModuleOptions options) : engine_(EngineOptions{options.seed}) {
    engine_.RegisterScene(std::string(kStartupSceneName), BuildStartupScene);
    for (const GameEntry& game : kGames)
        engine_.RegisterScene(std::string(game.sceneName), GameSceneBuilder(game.gameType));
    engine_.LoadScene(kStartupSceneName);
}

}  // namespace ruvo
