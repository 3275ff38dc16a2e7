// Rugby as the game catalogue lists it.
#pragma once

#include "games/GameDescriptor.h"
#include "games/rugby/RugbyAutopilot.h"
#include "games/rugby/RugbyManager.h"
#include "games/rugby/RugbyScene.h"

namespace ruvo {

// Gives the catalogue the scene, entry object and autopilot of Rugby, with a demo configuration
// whose difficulty of 5 brings single wavy runners but no squads.
inline constexpr GameDescriptor kRugbyGame{
    .gameType = "KANGAROO_RUGBY",
    .sceneName = "RugbyGame",
    .entryObject = RugbyManager::kObjectName,
    .buildScene = &BuildRugbyScene,
    .demoMembers = R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8,"orientationType":"HORIZONTAL",)"
                   R"("platformSensorType":"PLATES")",
    .makeAutopilot = &MakeRugbyAutopilot,
};

}  // namespace ruvo
