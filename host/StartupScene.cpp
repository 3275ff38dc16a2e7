/*
 * Puts the router and the handshake on separate objects, so the router's Awake marks just its own
 * object persistent.
 */
#include "host/StartupScene.h"

#include "host/IntroManager.h"
#include "host/ScenesManager.h"
#include "platform/Engine.h"

namespace ruvo {

void BuildStartupScene(Engine& engine, std::span<const GameRoute> routes) {
    engine.CreateObject("ScenesManager").AddComponent<ScenesManager>(routes);
    engine.CreateObject("IntroManager").AddComponent<IntroManager>();
}

}  // namespace ruvo
