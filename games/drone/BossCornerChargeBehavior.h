// BossCornerChargeBehavior: the charge phase — the boss flies to a random corner, turns to face
// across the arena and charges for chargeDuration seconds while balloons appear (each popped one
// sends it a hit); then the balloons are cleared and the phase is done. Every activation
// charges again from a new corner.
#pragma once

#include "games/drone/BossCornerBehavior.h"
#include "platform/Routine.h"

namespace ruvo {

class ParticleSystem;

class BossCornerChargeBehavior : public BossCornerBehavior {
public:
    /// Set with the scene; without it the charge never ends on its own.
    Ref<ParticleSystem> chargePs;
    float chargeDuration = 10.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTurned() override;

private:
    Routine Charge();
    void EndCharge();

    bool cornersRead_ = false;
    bool charging_ = false;
};

}  // namespace ruvo
