// Drone as the game catalogue lists it: not built yet, so its scene is empty; its manager
// will answer to the entry object's name.
#pragma once

#include "games/GameDescriptor.h"

namespace ruvo {

inline constexpr GameDescriptor kDroneGame{
    .gameType = "DRONE",
    .sceneName = "DroneGame",
    .entryObject = "DroneManager",
    .demoMembers = R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8,"platformSensorType":"PLATES")",
};

}  // namespace ruvo
