// SmoothieManager: the Smoothie scene's entry object. Smoothie is played with one force, in
// sets, so beyond initGame and startGame it takes setForce and startNextSet.
#pragma once

#include "entry/GameManager.h"
#include "games/smoothie/SmoothieGameConfig.h"
#include "games/smoothie/SmoothieGameController.h"
#include "games/smoothie/SmoothieTypes.h"

namespace ruvo {

class SmoothieManager : public GameManagerFor<SmoothieTypes> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "SmoothieManager";

    SmoothieManager() : GameManagerFor(EntryCalls::SingleForce | EntryCalls::NextSet) {}
};

}  // namespace ruvo
