// RugbyManager: the Rugby scene's entry object. Ruvo is steered by the force platforms, so
// beyond initGame and startGame it takes setPlatformForces only.
#pragma once

#include "entry/GameManager.h"
#include "games/rugby/RugbyGameConfig.h"
#include "games/rugby/RugbyGameController.h"
#include "games/rugby/RugbyTypes.h"

namespace ruvo {

class RugbyManager : public GameManagerFor<RugbyTypes> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "RugbyManager";

    RugbyManager() : GameManagerFor(EntryCalls::PlatformForces) {}
};

}  // namespace ruvo
