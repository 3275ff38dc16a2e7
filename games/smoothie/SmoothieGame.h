// Smoothie as the game catalogue lists it.
#pragma once

#include "games/GameDescriptor.h"
#include "games/smoothie/SmoothieAutopilot.h"
#include "games/smoothie/SmoothieManager.h"
#include "games/smoothie/SmoothieScene.h"

namespace ruvo {

// Ties Smoothie's names to its entry object, scene builder and autopilot factory. The demo members
// carry no braces, so they must be placed inside a JSON object.
inline constexpr GameDescriptor kSmoothieGame{
    .gameType = "KANGAROO_SMOOTHIE",
    .sceneName = "SmoothieGame",
    .entryObject = SmoothieManager::kObjectName,
    .buildScene = &BuildSmoothieScene,
    .demoMembers = R"("difficulty":5)",
    .makeAutopilot = &MakeSmoothieAutopilot,
};

}  // namespace ruvo
