// SurfPlayerController: the kangaroo on his surfboard at the bottom of the screen, a balance
// rider (see BalanceRider) reaching over 0.9 of the arena's width at rate 15 to his fixed y.
//
// Every frame the board tilts towards the direction still to go (its up along the remaining way,
// blended by Δt), the roll clamped to ±10° per unit of sideways way left; ruvoBody gets the same
// rotation.
#pragma once

#include <vector>

#include "input/BalanceRider.h"
#include "platform/Ref.h"

namespace ruvo {

struct Art;
class Animator;
class ParticleSystem;
class SpriteRenderer;

class SurfPlayerController : public BalanceRider {
public:
    /// Share of the arena width the player (and the item path) may use.
    static constexpr float ARENA_WIDTH_FACTOR = 0.9f;
    /// The name the scene gives the player's object: items and enemies know him by it.
    static constexpr const char* kObjectName = "surfingkarl";
    /// The animator trigger fired when an enemy hits him.
    static constexpr const char* kHitTrigger = "hit";
    /// Degrees of roll allowed per unit of sideways way still to go: |dx| × 0.5 × 20.
    static constexpr float kRollPerUnit = 0.5f * 20.0f;

    SurfPlayerController() : BalanceRider(-2.8f, 15.0f) {}

    /// The surfboard's picture, given one of boardSprites at random when he wakes.
    Ref<SpriteRenderer> boardRenderer;
    std::vector<const Art*> boardSprites;
    /// The kangaroo's body, turned exactly as the player is.
    Ref<GameObject> ruvoBody;
    Ref<Animator> anim;
    /// The burst played where he is hit.
    Ref<ParticleSystem> hitVfx;

    /// 0.9 × W / 2, W the arena's width (0 without an arena).
    float Reach() const override;
    /// Fires the "hit" trigger and plays the hit effect.
    void EnemyHit();

protected:
    void Awake() override;
    void Lean(Vec2 wayToGo, float deltaTime) override;
};

}  // namespace ruvo
