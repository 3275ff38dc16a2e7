// SurfManager: the Surf scene's entry object. Surf is steered by the left-right balance of the
// force platforms, so beyond initGame and startGame it takes setPlatformForces only.
#pragma once

#include "entry/GameManager.h"
#include "games/surf/SurfGameConfig.h"
#include "games/surf/SurfGameController.h"
#include "games/surf/SurfTypes.h"

namespace ruvo {

class SurfManager : public GameManagerFor<SurfTypes> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "SurfManager";

    SurfManager() : GameManagerFor(EntryCalls::PlatformForces) {}
};

}  // namespace ruvo
