/*
 * Enabling draws a corner and sets the boss moving; OnTurned then starts the balloons and the
 * Charge routine, and both a full charge and an early disable clean up through EndCharge.
 */
#include "games/drone/BossCornerChargeBehavior.h"

#include "games/drone/PhaseEvents.h"
#include "platform/Engine.h"
#include "platform/effects/ParticleSystem.h"

namespace ruvo {

namespace {
constexpr const char* kChargeRoutine = "Charge";
}

void BossCornerChargeBehavior::OnEnable() {
    // The corners are read on the first activation and reused on later ones.
    if (!cornersRead_) {
        ReadCorners();
        cornersRead_ = true;
    }
    currentCornerIndex_ = DrawCorner();
    StartMoving();
}

void BossCornerChargeBehavior::OnTurned() {
    Act(phase_action::kStartBaloonSpawn);
    charging_ = true;
    if (chargePs.Get()) StartRoutine(Charge(), kChargeRoutine);
}

Routine BossCornerChargeBehavior::Charge() {
    if (ParticleSystem* ps = chargePs.Get()) ps->Play();
    co_await Seconds(chargeDuration);
    EndCharge();
    Complete();
}

void BossCornerChargeBehavior::EndCharge() {
    if (ParticleSystem* ps = chargePs.Get()) ps->Stop();
    charging_ = false;
    Act(phase_action::kStopBaloonSpawn);
}

void BossCornerChargeBehavior::OnDisable() {
    // A phase cut short by its duration takes its balloons with it.
    StopRoutine(kChargeRoutine);
    // After a full charge the flag is already false, so the stop action isn't sent twice.
    if (charging_) EndCharge();
}

}  // namespace ruvo
