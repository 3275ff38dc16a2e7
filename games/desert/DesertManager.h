// DesertManager: the Desert scene's entry object. Ruvo's height is one force (setForce); the
// host's training calls and startNextSet complete its calls.
#pragma once

#include "entry/GameManager.h"
#include "games/desert/DesertGameConfig.h"
#include "games/desert/DesertGameController.h"
#include "games/desert/DesertTypes.h"

namespace ruvo {

class DesertManager : public GameManagerFor<DesertTypes> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "DesertManager";

    DesertManager() : GameManagerFor(EntryCalls::SingleForce | EntryCalls::Training | EntryCalls::NextSet) {}
};

}  // namespace ruvo
