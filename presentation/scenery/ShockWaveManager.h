// ShockWaveManager: a ring that spreads from where something broke. It drives the material
// property "_WaveDistanceFromCenter" of its sprite from -0.1 to 1 over `shockWaveTime`, then
// deactivates its object; the caller places and activates the object before each call.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class SpriteRenderer;

class ShockWaveManager : public Component {
public:
    /// Seconds of game time a wave takes.
    float shockWaveTime = 0.75f;

    static constexpr const char* kWaveDistance = "_WaveDistanceFromCenter";
    static constexpr float kWaveStart = -0.1f;
    static constexpr float kWaveEnd = 1.0f;

    /// Restarts the wave; does nothing while the object is inactive.
    void CallShockWave();

protected:
    void Awake() override;

private:
    Routine Wave();
    static constexpr const char* kWave = "ShockWave";
    void SetDistance(float distance);

    Ref<SpriteRenderer> renderer_;
};

}  // namespace ruvo
