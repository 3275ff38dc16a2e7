// Desert as the game catalogue lists it.
#pragma once

#include "games/GameDescriptor.h"
#include "games/desert/DesertAutopilot.h"
#include "games/desert/DesertManager.h"
#include "games/desert/DesertScene.h"

namespace ruvo {

// Ties the game type and scene name to the entry object, the scene builder and the autopilot
// factory, with a difficulty of 5 for the demo.
inline constexpr GameDescriptor kDesertGame{
    .gameType = "KANGAROO_DESERT",
    .sceneName = "DesertGame",
    .entryObject = DesertManager::kObjectName,
    .buildScene = &BuildDesertScene,
    .demoMembers = R"("difficulty":5)",
    .makeAutopilot = &MakeDesertAutopilot,
};

}  // namespace ruvo
