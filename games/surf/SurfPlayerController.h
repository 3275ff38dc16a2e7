// SurfPlayerController: the kangaroo on his surfboard at the bottom of the screen. The balance
// of the two force platforms sets where he slides to; he glides there and leans into the move.
//
// Every frame: x and y glide towards (targetX, targetY) by clamp(Δt × speed, 0, 1); the board
// tilts towards the direction still to go (its up along the remaining way, blended by Δt), the
// roll clamped to ±10° per unit of sideways way left; ruvoBody gets the same rotation.
#pragma once

#include <vector>

#include "input/GamePlayer.h"
#include "platform/Ref.h"

namespace ruvo {

struct Art;
class Animator;
class ParticleSystem;
class SpriteRenderer;

class SurfPlayerController : public GamePlayer {
public:
    /// Share of the arena width the player (and the item path) may use.
    static constexpr float ARENA_WIDTH_FACTOR = 0.9f;
    /// The name the scene gives the player's object: items and enemies know him by it.
    static constexpr const char* kObjectName = "surfingkarl";
    /// The animator trigger fired when an enemy hits him.
    static constexpr const char* kHitTrigger = "hit";

    /// Local x he glides to, from the latest forces sample.
    float targetX = 0.0f;
    /// Local y he glides to; fixed.
    float targetY = -2.8f;
    /// Follow rate, per second.
    float speed = 15.0f;

    /// The surfboard's picture, given one of boardSprites at random when he wakes.
    Ref<SpriteRenderer> boardRenderer;
    std::vector<const Art*> boardSprites;
    /// The kangaroo's body, turned exactly as the player is.
    Ref<GameObject> ruvoBody;
    Ref<Animator> anim;
    /// The burst played where he is hit.
    Ref<ParticleSystem> hitVfx;

    /// Only while acceptInputs: targetX := -v × (0.9 × W / 2), v the left-right balance and W
    /// the arena's width (0 without an arena). A sample giving no finite target is ignored.
    void MoveByPlatformForces(const PlatformForces& forces) override;
    /// Fires the "hit" trigger and plays the hit effect.
    void EnemyHit();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ruvo
