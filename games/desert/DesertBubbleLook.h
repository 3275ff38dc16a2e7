// DesertBubbleLook: draws the Desert bubble's glow effect — the film while the effect is on,
// and a halo whose strength and size follow its "Proximity" (−1 none, 1 full).
//
// Every frame, after the physics has set the glow (LateUpdate).
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class SpriteRenderer;
class VisualEffect;

class DesertBubbleLook : public Component {
public:
    /// The halo's size at full glow, times its size at none.
    static constexpr float kFullGlowGrowth = 1.3f;

    /// Set with the scene.
    Ref<VisualEffect> effect;
    Ref<SpriteRenderer> film;
    Ref<SpriteRenderer> halo;

protected:
    void LateUpdate() override;
};

}  // namespace ruvo
