// SurfGameConfig: the Surf configuration: base fields, difficulty, left/right distribution.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class SurfGameConfig : public DistributionGameConfig {};

}  // namespace ruvo
