// DronePlayerController: the drone. The side forces of the two platforms move it left and right
// across the arena, the up/down forces up and down (over the sensor's range of interest); it
// glides there at rate 15 and, while the way left is longer than turnLimit on either axis,
// tilts its up axis towards it. It flashes on every popped balloon and shows a hit effect for
// a second when the boss or its guns touch it.
#pragma once

#include "entry/GameContext.h"
#include "games/drone/DroneGameConfig.h"
#include "games/drone/DroneTypes.h"
#include "input/GamePlayer.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;
class DroneMatch;

class DronePlayerController : public GamePlayer {
public:
    /// The drone's object name: balloons recognise it by it.
    static constexpr const char* kObjectName = "Drone";
    /// The tags whose touch shows the hit effect.
    static constexpr const char* kBossTag = "BossDrone";
    static constexpr const char* kGunTag = "DroneFireGun";
    static constexpr const char* kElectrifyTrigger = "electrify";
    static constexpr float kHitSeconds = 1.0f;

    /// Set with the scene.
    float turnLimit = 0.5f;
    Ref<Animator> droneElectricityAnimator;
    Ref<GameObject> droneHit;

    /// Local x and y it glides to, in the arena's frame.
    float targetX = 0.0f;
    float targetY = 0.0f;
    float speed = 15.0f;

    /// At each match start: keeps the arena and the match, whose sensor type sets the up/down range.
    void Initialize(const GameContext<DroneTypes>& context);
    /// Only while acceptInputs: targetX = −(balance of first against second) × W/2, targetY =
    /// (balance of up against down) × H/2; (0, 0) without an arena. A sample giving no finite
    /// target is ignored.
    void MoveByPlatformForces(const PlatformForces& forces) override;
    /// The flash of a popped balloon.
    void Electrify();
    /// The running match's configuration; nullptr before the first Initialize.
    const DroneGameConfig* config() const;
    /// Whether the hit effect shows.
    bool IsShowingHit() const;

    void OnTriggerEnter(GameObject& other) override;

protected:
    void Update() override;

private:
    void HideHit();

    Ref<DroneMatch> match_;
};

}  // namespace ruvo
