// DesertMatchUI: Desert's HUD, the training games' cheering one.
#pragma once

#include "presentation/hud/CheeringMatchUI.h"

namespace ruvo {

class DesertMatchUI : public CheeringMatchUI {};

}  // namespace ruvo
