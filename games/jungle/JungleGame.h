// Jungle as the game catalogue lists it: not built yet, so its scene is empty; its manager
// will answer to the entry object's name.
#pragma once

#include "games/GameDescriptor.h"

namespace ruvo {

inline constexpr GameDescriptor kJungleGame{
    .gameType = "JUNGLE",
    .sceneName = "JungleGame",
    .entryObject = "JungleManager",
    .demoMembers = R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8,"orientationType":"HORIZONTAL",)"
                   R"("platformSensorType":"PLATES","setSides":["NONE"])",
};

}  // namespace ruvo
