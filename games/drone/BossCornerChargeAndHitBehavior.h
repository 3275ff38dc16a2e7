// BossCornerChargeAndHitBehavior: the gun phase — from outside a random corner the boss flies to
// each corner in turn, opens its guns, turns to point between the two edges that meet there,
// shows a warning bar along each edge, then fires both guns along them for 2 s and moves on;
// back at its first corner the phase is done.
#pragma once

#include "games/drone/BossCornerBehavior.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Spawn.h"

namespace ruvo {

class Animator;
class ParticleSystem;

class BossCornerChargeAndHitBehavior : public BossCornerBehavior {
public:
    static constexpr const char* kGunsOpen = "gunsOpen";
    static constexpr float kGunSeconds = 2.0f;
    /// The tag the scene gives the warning bars.
    static constexpr const char* kWarningTag = "DroneWarning";

    /// Set with the scene; without the warning bar the guns never fire and the phase never ends.
    Template redOverlayPrefab;
    float overlayDuration = 2.0f;
    float stayDuration = 1.0f;
    /// The guns' pictures; each one's parent carries the gun's box collider.
    Ref<GameObject> gunLeftParent;
    Ref<GameObject> gunRightParent;
    Ref<ParticleSystem> droneHitPs;

    void OnTriggerEnter(GameObject& other) override;

    /// The warning bars shown.
    const SpawnedList& bars() const { return bars_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Quat CornerTurn() const override;
    void OnReachedCorner() override;
    void OnTurned() override;

private:
    Ref<GameObject> WarningBar(int towardsCorner);
    void CastHit();
    Routine Fire(Ref<GameObject> gun, Ref<GameObject> bar);
    void MoveToNextCorner();
    static void SetGun(GameObject* gun, bool live);

    Ref<Animator> animator_;
    int firstCornerIdx_ = -1;
    Ref<GameObject> leftOverlay_;
    Ref<GameObject> rightOverlay_;
    SpawnedList bars_;
};

}  // namespace ruvo
