/*
 * Hands texts to the engine's bridge, with the pause messages going through the same sendToRn.
 */
#include "host/ReactNativeCom.h"

#include "platform/Engine.h"

namespace ruvo {

void ReactNativeCom::sendToRn(Engine& engine, std::string_view msg) { engine.SendToHost(msg); }

void ReactNativeCom::PauseStateChanged(Engine& engine, bool isPaused) {
    sendToRn(engine, isPaused ? "GamePaused" : "GameUnpaused");
}

}  // namespace ruvo
