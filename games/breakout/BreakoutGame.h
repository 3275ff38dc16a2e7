// Breakout as the game catalogue lists it.
#pragma once

#include "games/GameDescriptor.h"
#include "games/breakout/BreakoutAutopilot.h"
#include "games/breakout/BreakoutManager.h"
#include "games/breakout/BreakoutScene.h"

namespace ruvo {

// Ties Breakout's scene builder and autopilot factory to the names it is listed under; the demo's
// difficulty of 5 selects a wall of 3 x 7 bricks in GetBricksLayout.
inline constexpr GameDescriptor kBreakoutGame{
    .gameType = "KANGAROO_BREAKOUT",
    .sceneName = "BreakoutGame",
    .entryObject = BreakoutManager::kObjectName,
    .buildScene = &BuildBreakoutScene,
    .demoMembers = R"("difficulty":5,"distributionLeft":0.8,"distributionRight":0.8)",
    .makeAutopilot = &MakeBreakoutAutopilot,
};

}  // namespace ruvo
