// ShockWaveLook: how a shock wave's ring shows its wave. ShockWaveManager drives only the
// material value "_WaveDistanceFromCenter" (from -0.1 to 1), which the renderer does not read;
// this, on the same object, grows the ring with it and fades it out as it spreads.
//
// Every frame (LateUpdate, after the wave's routine): local scale = kMinScale + distance (at
// least kMinScale), alpha = 1 - distance, both clamped to the wave's range. Without the value
// (no wave yet) the ring keeps its look.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class SpriteRenderer;

class ShockWaveLook : public Component {
public:
    /// The ring's scale where the wave starts.
    static constexpr float kMinScale = 0.1f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<SpriteRenderer> ring_;
};

}  // namespace ruvo
