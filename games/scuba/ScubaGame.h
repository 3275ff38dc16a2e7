// Scuba as the game catalogue lists it: not built yet, so its scene is empty; its manager
// will answer to the entry object's name.
#pragma once

#include "games/GameDescriptor.h"

namespace ruvo {

inline constexpr GameDescriptor kScubaGame{
    .gameType = "KANGAROO_SCUBA",
    .sceneName = "ScubaGame",
    .entryObject = "ScubaManager",
    .demoMembers = R"("difficulty":5,"direction":"TOP")",
};

}  // namespace ruvo
