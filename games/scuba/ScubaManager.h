// ScubaManager: the Scuba scene's entry object. Ruvo's depth is one force (setForce); the
// host's training calls and startNextSet complete its calls. A startGame that fails logs why.
#pragma once

#include "entry/GameManager.h"
#include "games/scuba/ScubaGameConfig.h"
#include "games/scuba/ScubaGameController.h"
#include "games/scuba/ScubaTypes.h"

namespace ruvo {

class ScubaManager : public GameManagerFor<ScubaTypes> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "ScubaManager";

    ScubaManager()
        : GameManagerFor(EntryCalls::SingleForce | EntryCalls::Training | EntryCalls::NextSet, EntryCalls::Start) {}
};

}  // namespace ruvo
