// Smoothie as the game catalogue lists it: not built yet, so its scene is empty; its manager
// will answer to the entry object's name.
#pragma once

#include "games/GameDescriptor.h"

namespace ruvo {

inline constexpr GameDescriptor kSmoothieGame{
    .gameType = "KANGAROO_SMOOTHIE",
    .sceneName = "SmoothieGame",
    .entryObject = "SmoothieManager",
    .demoMembers = R"("difficulty":5)",
};

}  // namespace ruvo
