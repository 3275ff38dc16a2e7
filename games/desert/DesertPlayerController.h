// DesertPlayerController: Ruvo crossing the desert. He stays at a fixed x while the desert
// scrolls; the single force sets his height between the ground and the top of his travel, and
// he approaches it smoothly, tilting with his climb (at most 50° either way). Low he runs; high
// he jumps, and a jump that lasts opens the delta plane and he glides. In the guided trainings
// he glides for the whole match.
//
// Every frame: the animation state from his height (also while inputs are off), then, while
// inputs are on, the approach, the tilt and the shadow.
//
// Heights, in the arena's frame (the arena sits at the origin with unit scale, so the ground's
// world y and Ruvo's local y share one frame), with W, H the arena's size:
//   targetX  −1 in "REPCOUNT", else 4 − W/2 + 4
//   top      H × 0.65 × 0.5 (in the guided trainings, for the path, less the added share)
//   bottom   GroundY + 2.5, or + 1 in "TEMPO" and "ISOMETRY"
// The training type here is the configuration's; only the animation state reads the one the
// training controller set.
#pragma once

#include <optional>
#include <string>

#include "platform/Routine.h"

#include "input/HeightApproach.h"
#include "input/PlayerController.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;
class Collider2D;
class DesertRuvoAnimHelper;
class DesertRuvoShadow;
class ParticleSystem;

class DesertPlayerController : public PlayerController {
public:
    /// The name and tag the scene gives his object: items and enemies know him by the name.
    static constexpr const char* kObjectName = "desertkarl";
    static constexpr const char* kTag = "Player";
    /// Above this height over the ground he is off it; below kLowJump he may still push off.
    static constexpr float kOnGround = 2.9f;
    static constexpr float kLowJump = 3.8f;
    static constexpr float kMaxTilt = HeightApproach::kMaxTilt;

    static constexpr const char* kJumping = "jumping";
    static constexpr const char* kFlying = "flying";
    static constexpr const char* kDeltaOpen = "deltaOpen";
    /// Set at each hit, for the first layer's hurt look; the hit layer (1) holds weight 1 while
    /// the look lasts.
    static constexpr const char* kHit = "hit";
    static constexpr int kHitLayer = 1;

    float speed = 35.0f;
    float targetX = -8.0f;
    float targetY = -3.5f;
    float hitEffectDuration = 0.8f;
    float rotationSpeed = 45.0f;
    float rotationDamping = 5.0f;

    /// Set with the scene.
    float MaxSecondsOfJumpIdle = 0.6f;
    Ref<GameObject> groundPosY;
    Ref<Animator> anim;
    Ref<ParticleSystem> vfx;
    Ref<ParticleSystem> collectVfx;
    Ref<Collider2D> colliderWalk;
    Ref<Collider2D> colliderFly;
    Ref<DesertRuvoAnimHelper> animHelper;
    Ref<DesertRuvoShadow> ruvoShadow;

    using GamePlayer::Initialize;
    /// At match start, once the match has started (its configuration is read from it): the arena,
    /// his x, the shadow's bounds, and his scene size and no training mode (the training
    /// controller sets them for its types).
    void Initialize(GameMatch& match, Arena& rect);

    /// The host's force: his target height, only while inputs are on.
    void MoveByDynamometerForce(float force) override;
    /// The hit look for hitEffectDuration; a second hit restarts it.
    void EnemyHit(const std::string& enemyTag) override;

    /// The world y of groundPosY (0 without one).
    float GroundY() const;
    /// The top of his travel; `pure` ignores the guided trainings' share.
    float MaxYpos(bool pure) const;
    float MinYpos() const;
    /// The height for v in [−1, 1] between MinYpos and MaxYpos(true); 0 without an arena.
    float GetPlayerNewY(float v) const;
    bool isFlying() const { return isFlying_; }
    bool isJumping() const { return isJumping_; }

    void ScalePlayer(float originalScaleMultiplier) override;
    Vec3 GetTarget() const override;
    float GetRepCountOffsetXForItem() const override { return 0.0f; }
    std::optional<PathBounds> GetMaxMinBounds() const override { return PathBounds{MaxYpos(false), MinYpos()}; }
    float GetPlayerStartX() const override { return targetX; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The configuration's training type, or "" before a match.
    const OptionalText& ConfigType() const;
    void UpdateAnimationState();
    void Move(float deltaTime);
    void SetColliders(bool flying);
    Routine HitLook();

    Vec3 initialPlayerScale_{1.0f};
    HeightApproach approach_;
    bool isFlying_ = false;
    bool isJumping_ = false;
    bool glidingForMatch_ = false;
    double jumpStartTime_ = 0.0;
};

}  // namespace ruvo
