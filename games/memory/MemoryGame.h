// Memory as the game catalogue lists it.
#pragma once

#include "games/GameDescriptor.h"
#include "games/memory/MemoryAutopilot.h"
#include "games/memory/MemoryManager.h"
#include "games/memory/MemoryScene.h"

namespace ruvo {

// Ties the game type string and the entry object's name to the functions that build the scene and
// its autopilot; demoMembers holds bare JSON members without enclosing braces.
inline constexpr GameDescriptor kMemoryGame{
    .gameType = "KANGAROO_MEMORY",
    .sceneName = "MemoryGame",
    .entryObject = MemoryManager::kObjectName,
    .buildScene = &BuildMemoryScene,
    .demoMembers = R"("difficulty":5,"platformSensorType":"PLATES")",
    .makeAutopilot = &MakeMemoryAutopilot,
};

}  // namespace ruvo
