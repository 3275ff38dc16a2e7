// BreakoutManager: the Breakout scene's entry object. The board is steered by the left-right
// balance of the force platforms, so beyond initGame and startGame it takes setPlatformForces
// only: no single force, no training, no sets.
#pragma once

#include "entry/GameManager.h"
#include "games/breakout/BreakoutGameConfig.h"
#include "games/breakout/BreakoutGameController.h"
#include "games/breakout/BreakoutTypes.h"

namespace ruvo {

class BreakoutManager : public GameManagerFor<BreakoutTypes> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "BreakoutManager";

    BreakoutManager() : GameManagerFor(EntryCalls::PlatformForces) {}
};

}  // namespace ruvo
