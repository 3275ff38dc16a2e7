// MemoryManager: the Memory scene's entry object. The cursor is moved in two axes by the force
// platforms, so beyond initGame and startGame it takes setPlatformForces only.
#pragma once

#include "entry/GameManager.h"
#include "games/memory/MemoryGameConfig.h"
#include "platform/Ref.h"
#include "platform/GameObject.h"

namespace ruvo {

class MemoryManager : public GameManagerOf<MemoryGameConfig> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "MemoryManager";

    /// Set with the scene: where dealt items would go. Memory deals its cards into the arena
    /// rectangle instead, so this is kept for the scene's layout only.
    Ref<GameObject> ItemsContainer;

    MemoryManager() : GameManagerOf(EntryCalls::PlatformForces) {}
};

}  // namespace ruvo
