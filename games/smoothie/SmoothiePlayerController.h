// SmoothiePlayerController: Ruvo on the beach, lifted by one force. The force, clamped to
// [0, the set's target], puts his centre between the band markers: at zero half his height above
// groundPosY, at the target half his height below topPosY. Every frame he glides towards that
// height at rate 15; only his y changes.
//
// Without a positive target there is no range to map a force on: he keeps his last height.
#pragma once

#include "input/GamePlayer.h"
#include "platform/Ref.h"

namespace ruvo {

class ParticleSystem;
class SpriteRenderer;

class SmoothiePlayerController : public GamePlayer {
public:
    /// The tag the fruit know him by.
    static constexpr const char* kTag = "Player";
    static constexpr float kStartY = -2.5f;
    static constexpr float speed = 15.0f;

    /// Set with the scene: the band's lowest and highest points (their local y, in his parent's
    /// frame), the picture whose height he measures, the burst of a catch.
    Ref<GameObject> groundPosY;
    Ref<GameObject> topPosY;
    Ref<SpriteRenderer> sprite;
    Ref<ParticleSystem> collectVfx;

    /// The force that puts him at the top of the band.
    void SetNewConfigTarget(float target) { configTarget_ = target; }
    float configTarget() const { return configTarget_; }

    /// A force sample, while he takes input; one that is not a number is ignored.
    void MoveByDynamometerForce(float force) override;
    /// The local y a position u in [-1, 1] of the band stands for; 0 before he has an arena.
    float GetPlayerNewY(float u) const;
    /// Plays the catch burst.
    void CollectedSomething();

protected:
    void Update() override;

private:
    float targetY_ = kStartY;
    float configTarget_ = 0.0f;
};

}  // namespace ruvo
