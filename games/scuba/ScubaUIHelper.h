// ScubaUIHelper: Scuba's menu and HUD switch; the sea's layers scroll at their own scene speeds.
#pragma once

#include "presentation/UIHelper.h"

namespace ruvo {

class ScubaUIHelper : public UIHelper {};

}  // namespace ruvo
