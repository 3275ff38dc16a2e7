// BreakoutUIHelper: Breakout's menu and HUD switch, handing out the HUD as a BreakoutMatchUI.
// Breakout's scenery needs nothing from it when a match starts.
#pragma once

#include "games/breakout/BreakoutMatchUI.h"
#include "presentation/UIHelper.h"

namespace ruvo {

class BreakoutUIHelper : public UIHelperOf<BreakoutMatchUI> {};

}  // namespace ruvo
