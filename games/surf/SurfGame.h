// Surf as the game catalogue lists it.
#pragma once

#include "games/GameDescriptor.h"
#include "games/surf/SurfAutopilot.h"
#include "games/surf/SurfManager.h"
#include "games/surf/SurfScene.h"

namespace ruvo {

// The game type and scene name are also spelled out in host/GameType.h, so a rename must be made
// in both. demoMembers holds bare JSON members without enclosing braces.
inline constexpr GameDescriptor kSurfGame{
    .gameType = "KANGAROO_SURFING",
    .sceneName = "SurfGame",
    .entryObject = SurfManager::kObjectName,
    .buildScene = &BuildSurfScene,
    .demoMembers = R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8)",
    .makeAutopilot = &MakeSurfAutopilot,
};

}  // namespace ruvo
