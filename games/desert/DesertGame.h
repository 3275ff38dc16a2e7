// Desert as the game catalogue lists it: not built yet, so its scene is empty; its manager
// will answer to the entry object's name.
#pragma once

#include "games/GameDescriptor.h"

namespace ruvo {

inline constexpr GameDescriptor kDesertGame{
    .gameType = "KANGAROO_DESERT",
    .sceneName = "DesertGame",
    .entryObject = "DesertManager",
    .demoMembers = R"("difficulty":5)",
};

}  // namespace ruvo
