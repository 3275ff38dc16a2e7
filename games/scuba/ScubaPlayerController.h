// ScubaPlayerController: Ruvo diving. He stays at a fixed x while the sea scrolls; the single
// force sets his depth, lifting him towards the surface in an upward match and pulling him
// towards the sea floor in a downward one. He approaches his depth smoothly and tilts with his
// climb (HeightApproach) every frame, also while inputs are off.
//
// Depths, in the arena's frame, with W, H the arena's size and h = H × 0.65 × 0.5:
//   targetX  −1 in "REPCOUNT", else 4 − W/2
//   depth    v × h upwards, −v × h downwards, with v the force scaled onto [−1, 1]
//   top      h (in "TEMPO" and "ISOMETRY", for the band, less the added share: 0); bottom −h
// The electric jellyfish's sting electrocutes him for 0.3 s after the last one; any other
// enemy shows the hit look and its effect.
#pragma once

#include <optional>
#include <string>

#include "input/HeightApproach.h"
#include "input/PlayerController.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace ruvo {

class Animator;
class ParticleSystem;

class ScubaPlayerController : public PlayerController {
public:
    /// The name and tag the scene gives his object: items and enemies know him by the name.
    static constexpr const char* kObjectName = "scubakarl";
    static constexpr const char* kTag = "Player";
    /// The enemy tag of the electric jellyfish.
    static constexpr const char* kElectroTag = "ElectroJellyfish";
    static constexpr const char* kElectrocuted = "Iselectrocuted";
    static constexpr float kElectrocutedSeconds = 0.3f;
    /// The hit layer (1) holds weight 1 while the hit look lasts.
    static constexpr int kHitLayer = 1;
    /// Where he waits for the first force: this far below the middle upwards, above it
    /// downwards.
    static constexpr float kStartDepth = 2.5f;

    float speed = 35.0f;
    float targetX = -10.0f;
    float targetY = -kStartDepth;
    float hitEffectDuration = 0.8f;
    float rotationSpeed = 45.0f;
    float rotationDamping = 5.0f;

    /// Set with the scene.
    Ref<Animator> anim;
    Ref<ParticleSystem> vfx;

    using GamePlayer::Initialize;
    /// At match start, once the match has started (its configuration is read from it): the
    /// arena, his x, the direction and his start depth, his scene size.
    void Initialize(GameMatch& match, Arena& rect);

    /// The host's force: his target depth, only while inputs are on.
    void MoveByDynamometerForce(float force) override;
    void EnemyHit(const std::string& enemyTag) override;

    bool moveUpwards() const { return moveUpwards_; }
    float MaxYpos(bool pure) const;
    float MinYpos() const;
    /// The depth for v in [−1, 1] (v scaled from the force), mirrored downwards.
    float GetPlayerNewY(float v) const;

    void ScalePlayer(float originalScaleMultiplier) override;
    Vec3 GetTarget() const override;
    float GetRepCountOffsetXForItem() const override { return -1.0f; }
    std::optional<PathBounds> GetMaxMinBounds() const override { return PathBounds{MaxYpos(false), MinYpos()}; }
    float GetPlayerStartX() const override { return targetX; }
    /// The training controller's type is not his: his depths follow the configuration's.
    void SetTrainingMode(const OptionalText& /*type*/) override {}

protected:
    void Awake() override;
    void Update() override;

private:
    float HalfTravel() const;
    Routine Electrocution();
    Routine HitLook();

    HeightApproach approach_;
    Vec3 initialPlayerScale_{1.0f};
    bool moveUpwards_ = false;
};

}  // namespace ruvo
