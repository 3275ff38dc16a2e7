// BreakoutGameConfig: the Breakout configuration: base fields, difficulty, left/right distribution.
#pragma once

#include "host/records/GameConfig.h"

namespace ruvo {

class BreakoutGameConfig : public DistributionGameConfig {};

}  // namespace ruvo
