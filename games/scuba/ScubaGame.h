// Scuba as the game catalogue lists it.
#pragma once

#include "games/GameDescriptor.h"
#include "games/scuba/ScubaAutopilot.h"
#include "games/scuba/ScubaManager.h"
#include "games/scuba/ScubaScene.h"

namespace ruvo {

// demoMembers is a list of JSON members without surrounding braces; its direction "TOP" makes
// ScubaGameConfig::IsMoveDirectionUp true, so the demo is an upward match.
inline constexpr GameDescriptor kScubaGame{
    .gameType = "KANGAROO_SCUBA",
    .sceneName = "ScubaGame",
    .entryObject = ScubaManager::kObjectName,
    .buildScene = &BuildScubaScene,
    .demoMembers = R"("difficulty":5,"direction":"TOP")",
    .makeAutopilot = &MakeScubaAutopilot,
};

}  // namespace ruvo
