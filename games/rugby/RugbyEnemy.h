// RugbyEnemy: an opposing player on the root of an opponent template. In each fixed step it runs
// towards its end line — a horizontal runner towards +x, a vertical one towards -y — and is gone
// once there. A wavy runner swings ±1 across its way (4 radians a second, from a phase of its
// own) and turns with its back to each step. Its first touch of Ruvo (the object named
// "RugbyRuvo") raises OnPlayerHit; it runs on and never touches him again.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;

class RugbyEnemy : public Component {
public:
    /// The animator state of its run.
    static constexpr const char* kRunState = "rugbyplayer";
    static constexpr float amplitude = 1.0f;
    static constexpr float frequency = 1.0f;
    static constexpr float sineMoveSpeed = 4.0f;

    /// Set with the scene.
    Ref<Animator> anim;

    Event<> OnPlayerHit;

    /// Starts the run to the end line `target` (the x of it for a horizontal runner, the y for a
    /// vertical one) at `speed` units per second, wavy or straight.
    void Initialize(float target, bool enemyMoveHorizontal, float speed, bool shouldMoveSineWave);

    bool moveHorizontal() const { return moveHorizontal_; }
    bool moveSineWave() const { return moveSineWave_; }
    bool hitPlayer() const { return hitPlayer_; }
    float target() const { return target_; }
    /// Units per second.
    float moveSpeed() const { return moveSpeed_; }

    void OnTriggerEnter(GameObject& other) override;

protected:
    void FixedUpdate() override;

private:
    bool started_ = false;
    bool moveHorizontal_ = false;
    bool moveSineWave_ = false;
    bool hitPlayer_ = false;
    float target_ = 0.0f;
    float moveSpeed_ = 1.4f;
    float timeExtra_ = 0.0f;
    Vec2 initialPosition_{};
};

}  // namespace ruvo
