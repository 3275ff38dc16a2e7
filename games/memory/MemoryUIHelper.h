// MemoryUIHelper: Memory's menu and HUD switch. The scenery does not change with the match, so
// it adds nothing to the shared helper but its HUD's type.
#pragma once

#include "games/memory/MemoryMatchUI.h"
#include "presentation/UIHelper.h"

namespace ruvo {

class MemoryUIHelper : public UIHelperOf<MemoryMatchUI> {};

}  // namespace ruvo
