// DesertGameConfig: the Desert configuration: the base fields and the difficulty.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class DesertGameConfig : public DifficultyGameConfig {};

}  // namespace ruvo
