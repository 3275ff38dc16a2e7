// ReactNativeCom: the one way out to the host. Every object that talks to the host sends through
// here, so the channel has one body: through the engine's bridge, dropped when none is attached.
#pragma once

#include <string_view>

namespace ruvo {

class Engine;

class ReactNativeCom {
public:
    /// Sends `msg` to the host. A failing bridge throws; the error reaches the caller.
    static void sendToRn(Engine& engine, std::string_view msg);
    /// "GamePaused" when `isPaused`, else "GameUnpaused".
    static void PauseStateChanged(Engine& engine, bool isPaused);
};

}  // namespace ruvo
