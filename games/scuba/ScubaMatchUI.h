// ScubaMatchUI: Scuba's HUD, the training games' cheering one.
#pragma once

#include "presentation/hud/CheeringMatchUI.h"

namespace ruvo {

class ScubaMatchUI : public CheeringMatchUI {};

}  // namespace ruvo
