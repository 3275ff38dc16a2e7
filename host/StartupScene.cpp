/*
 * Creates the router before the handshake object, whose Awake starts telling the host that the
 * module is loaded.
 */
#include "host/StartupScene.h"

#include "host/IntroManager.h"
#include "host/ScenesManager.h"
#include "platform/Engine.h"

namespace ruvo {

void BuildStartupScene(Engine& engine) {
    engine.CreateObject("ScenesManager").AddComponent<ScenesManager>();
    engine.CreateObject("IntroManager").AddComponent<IntroManager>();
}

}  // namespace ruvo
