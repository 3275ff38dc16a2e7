// RugbyUIHelper: Rugby's menu and HUD switch, and the fireworks over the pitch after a catch.
#pragma once

#include "presentation/UIHelper.h"

namespace ruvo {

class ParticleSystem;

class RugbyUIHelper : public UIHelper {
public:
    /// Set with the scene.
    Ref<ParticleSystem> fireworks;

    void PlayFireworks();
};

}  // namespace ruvo
