// JungleManager: the Jungle scene's entry object. Ruvo is steered by the force platforms and by
// the single-channel sensor, and the sets wait for the host's startNextSet.
#pragma once

#include "entry/GameManager.h"
#include "games/jungle/JungleGameConfig.h"
#include "games/jungle/JungleGameController.h"
#include "games/jungle/JungleTypes.h"

namespace ruvo {

class JungleManager : public GameManagerFor<JungleTypes> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "JungleManager";

    JungleManager()
        : GameManagerFor(EntryCalls::PlatformForces | EntryCalls::SingleForce | EntryCalls::NextSet) {}
};

}  // namespace ruvo
