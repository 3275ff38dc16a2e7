// BreakoutManager: the Breakout scene's entry object. The board is steered by the left-right
// balance of the force platforms, so beyond initGame and startGame it takes setPlatformForces
// only: no single force, no training, no sets.
#pragma once

#include "entry/GameManager.h"
#include "games/breakout/BreakoutGameConfig.h"

namespace ruvo {

class BreakoutManager : public GameManagerOf<BreakoutGameConfig> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "BreakoutManager";

    BreakoutManager() : GameManagerOf(EntryCalls::PlatformForces) {}
};

}  // namespace ruvo
