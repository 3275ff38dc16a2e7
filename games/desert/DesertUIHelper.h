// DesertUIHelper: Desert's menu and HUD switch, and the desert's layers, which all scroll at
// the items' speed during a match.
#pragma once

#include "presentation/UIHelper.h"

namespace ruvo {

class MovingEndlessBackground;

class DesertUIHelper : public UIHelper {
public:
    /// Set with the scene: one of the layers; every layer under its parent scrolls alike.
    Ref<MovingEndlessBackground> sandBackground;

    /// Every MovingEndlessBackground under sandBackground's parent scrolls at `speed`.
    void SetBackgroundMoveSpeed(float speed);
};

}  // namespace ruvo
