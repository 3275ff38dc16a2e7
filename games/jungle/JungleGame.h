// Jungle as the game catalogue lists it.
#pragma once

#include "games/GameDescriptor.h"
#include "games/jungle/JungleAutopilot.h"
#include "games/jungle/JungleManager.h"
#include "games/jungle/JungleScene.h"

namespace ruvo {

// Ties Jungle's names, scene builder and autopilot maker into one compile-time entry. The demo
// settings are JSON members without braces, split over two adjacent literals that join into one,
// so the comma between them must stay.
inline constexpr GameDescriptor kJungleGame{
    .gameType = "JUNGLE",
    .sceneName = "JungleGame",
    .entryObject = JungleManager::kObjectName,
    .buildScene = &BuildJungleScene,
    .demoMembers = R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8,"orientationType":"HORIZONTAL",)"
                   R"("platformSensorType":"PLATES","setSides":["NONE"])",
    .makeAutopilot = &MakeJungleAutopilot,
};

}  // namespace ruvo
