// SmoothieGameConfig: the Smoothie configuration: the base fields and the difficulty.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class SmoothieGameConfig : public DifficultyGameConfig {};

}  // namespace ruvo
