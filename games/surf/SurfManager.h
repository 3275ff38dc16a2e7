// SurfManager: the Surf scene's entry object. Surf is steered by the left-right balance of the
// force platforms, so beyond initGame and startGame it takes setPlatformForces only.
#pragma once

#include "entry/GameManager.h"
#include "games/surf/SurfGameConfig.h"

namespace ruvo {

class SurfManager : public GameManagerOf<SurfGameConfig> {
public:
    SurfManager() : GameManagerOf(EntryCalls::PlatformForces) {}
};

}  // namespace ruvo
