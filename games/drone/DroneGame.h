// Drone as the game catalogue lists it.
#pragma once

#include "games/GameDescriptor.h"
#include "games/drone/DroneAutopilot.h"
#include "games/drone/DroneManager.h"
#include "games/drone/DroneScene.h"

namespace ruvo {

inline constexpr GameDescriptor kDroneGame{
    .gameType = "DRONE",
    .sceneName = "DroneGame",
    .entryObject = DroneManager::kObjectName,
    .buildScene = &BuildDroneScene,
    // Without a pattern the sky stays empty: the demo plays random balloons.
    .demoMembers =
        R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8,"platformSensorType":"PLATES","spawnPattern":"RANDOM")",
    .makeAutopilot = &MakeDroneAutopilot,
};

}  // namespace ruvo
