// SurfUIHelper: Surf's menu and HUD switch, and the scenery that speeds up when a match starts:
// the water's ripples and the sea scrolling past.
#pragma once

#include "games/surf/SurfGameConfig.h"
#include "presentation/UIHelper.h"

namespace ruvo {

class MovingEndlessBackground;
class SpriteRenderer;

class SurfUIHelper : public UIHelper {
public:
    /// The ripple speed of the water, a material float of its picture.
    static constexpr const char* kMoveSpeed = "_MoveSpeed";
    static constexpr float kWaterMoveSpeed = 0.25f;
    /// Units per second the sea scrolls at during a match.
    static constexpr float kSeaSpeed = 2.0f;

    /// Set with the scene.
    Ref<SpriteRenderer> waterShader;
    Ref<MovingEndlessBackground> seaBackground;

    /// The water ripples at 0.25 and the sea scrolls at 2 units per second.
    void SetBackgroundMoveSpeed(const SurfGameConfig& config);
};

}  // namespace ruvo
