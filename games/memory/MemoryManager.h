// MemoryManager: the Memory scene's entry object. The cursor is moved in two axes by the force
// platforms, so beyond initGame and startGame it takes setPlatformForces only.
#pragma once

#include "entry/GameManager.h"
#include "games/memory/MemoryGameConfig.h"
#include "games/memory/MemoryGameController.h"
#include "games/memory/MemoryTypes.h"

namespace ruvo {

class MemoryManager : public GameManagerFor<MemoryTypes> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "MemoryManager";

    MemoryManager() : GameManagerFor(EntryCalls::PlatformForces) {}
};

}  // namespace ruvo
