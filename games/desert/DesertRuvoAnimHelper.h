// DesertRuvoAnimHelper: what Ruvo's animation needs from the match — his running pace from the
// sand's speed, the puffs of sand where he lands and pushes off (left behind on the sand, so they
// drift away with it), and the delta plane's wind while he glides.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ruvo {

class Animator;
class GameObject;

class DesertRuvoAnimHelper : public Component {
public:
    static constexpr const char* kWalkSpeed = "walkSpeed";

    /// Set with the scene.
    Ref<Animator> anim;
    Ref<GameObject> deltaplaneFlyWind;
    /// Puffs of sand, each a template whose root carries a ParticleSystem that plays as it
    /// wakes; cloned under the helper's grandparent (the arena) at the helper's place.
    Template touchGroundPs;
    Template jumpPs;
    /// A streak of the delta plane's wind, a template cloned like the puffs behind the wind's object
    /// every windEvery seconds while he glides (none for a windEvery of 0 or less).
    Template windStreak;
    float windEvery = 0.2f;
    /// World units behind (left of) the wind's object the streaks start.
    float windBehind = 0.0f;
    /// The animation pace at the slowest and fastest sand.
    float ruvoMinSpeed = 0.8f;
    float ruvoMaxSpeed = 2.0f;

    /// The sand moves at `speed` within [minSpeed, maxSpeed]: the run's pace follows.
    void Init(float speed, float minSpeed, float maxSpeed);
    /// He is back on the sand: a puff, once Init has run.
    void TouchedGround();
    /// He pushes off: a puff, only while on the ground.
    void PlayJumpPS();
    void DeltaPlaneFlyingStarted() { SetWind(true); }
    void DeltaPlaneFlyingStoped() { SetWind(false); }
    void SetIsGrounded(bool isGrounded) { isGrounded_ = isGrounded; }

    bool isGrounded() const { return isGrounded_; }
    float sandMoveSpeed() const { return sandMoveSpeed_; }
    bool initialized() const { return initialized_; }

protected:
    void Update() override;

private:
    void SetWind(bool on);
    // A copy of `puff` left on the sand at `at` (world), drifting with it and gone past the
    // view's left.
    void LeaveOnSand(const Template& puff, Vec3 at);

    bool isGrounded_ = true;
    float sandMoveSpeed_ = 0.0f;
    bool initialized_ = false;
    bool windOn_ = false;
    float sinceStreak_ = 0.0f;
};

}  // namespace ruvo
