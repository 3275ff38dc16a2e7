/*
 * Registers scenes by name before requesting the first, since LoadScene refuses unknown names.
 */
#include "module/Module.h"

#include <string>

#include "games/Catalog.h"
#include "host/StartupScene.h"

namespace ruvo {

Module::Module(ModuleOptions options) : engine_(EngineOptions{options.seed}) {
    engine_.RegisterScene(std::string(kStartupSceneName),
                          [](Engine& engine) { BuildStartupScene(engine, kGameRoutes); });
    // A game with null buildScene still gets a loadable name, with nothing built.
    for (const GameDescriptor& game : kGames)
        engine_.RegisterScene(std::string(game.sceneName),
                              game.buildScene ? SceneBuilder(game.buildScene) : SceneBuilder([](Engine&) {}));
    // Only a request: PerformLoad acts on it late in the first Frame.
    engine_.LoadScene(kStartupSceneName);
}

}  // namespace ruvo
