#include "module/Module.h"

#include <string>

#include "host/GameType.h"
#include "host/StartupScene.h"

namespace ruvo {

namespace {

// The scene that plays each game. A game that is not built yet has an empty scene: it loads
// and is announced, and calls to its entry object find no such object.
SceneBuilder GameSceneBuilder(const GameEntry& /*game*/) {
    return [](Engine&) {};
}

}  // namespace

Module::Module(ModuleOptions options) : engine_(EngineOptions{options.seed}) {
    engine_.RegisterScene(std::string(kStartupSceneName), BuildStartupScene);
    for (const GameEntry& game : kGames)
        engine_.RegisterScene(std::string(game.sceneName), GameSceneBuilder(game));
    engine_.LoadScene(kStartupSceneName);
}

}  // namespace ruvo
