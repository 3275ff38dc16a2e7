/*
 * Runs one opponent from where it was placed to its end line. Initialize records the course and
 * opens the started_ gate, FixedUpdate moves the runner and destroys it at the end, and
 * OnTriggerEnter reports the first touch of Ruvo.
 */
#include "games/rugby/RugbyEnemy.h"

#include <cmath>

#include "games/rugby/RugbyPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"

namespace ruvo {

void RugbyEnemy::Initialize(float target, bool enemyMoveHorizontal, float speed, bool shouldMoveSineWave) {
    target_ = target;
    moveHorizontal_ = enemyMoveHorizontal;
    // A negative or non-finite speed becomes 0, and the runner stands still.
    moveSpeed_ = std::isfinite(speed) && speed >= 0.0f ? speed : 0.0f;
    moveSineWave_ = shouldMoveSineWave;
    Random& random = engine().random();
    timeExtra_ = random.Range(0.05f, 2.0f);
    Transform& t = transform();
    initialPosition_ = {t.LocalPosition().x, t.LocalPosition().y};
    if (moveHorizontal_) t.SetLocalRotation(math::Euler({0.0f, 0.0f, 90.0f}) * t.LocalRotation());
    if (Animator* a = anim.Get()) a->Play(kRunState, 0, random.Range(0.0f, 1.0f));
    started_ = true;
}

void RugbyEnemy::FixedUpdate() {
    if (!started_) return;
    Transform& t = transform();
    const Vec3 at = t.LocalPosition();
    // Each axis has a fixed direction, so a runner that starts at or past its line is removed in
    // its first step.
    if (moveHorizontal_ ? at.x >= target_ : at.y <= target_) {
        engine().Destroy(gameObject());
        return;
    }
    const float step = moveSpeed_ * engine().time().DeltaTime();
    Vec3 next = at;
    // MoveTowards does not overshoot, so the runner stops exactly on the line and the next step's
    // test removes it.
    if (moveHorizontal_) next.x = math::MoveTowards(at.x, target_, step);
    else next.y = math::MoveTowards(at.y, target_, step);
    if (moveSineWave_) {
        // The swing is computed from game time and set around the starting spot, not added to the
        // last position, so it cannot drift. The extra time of 0.05 to 2 s shifts the phase by 0.2
        // to 8 radians.
        const float wave = amplitude * std::sin((static_cast<float>(engine().time().Now()) + timeExtra_) * frequency * sineMoveSpeed);
        if (moveHorizontal_) next.y = initialPosition_.y + wave;
        else next.x = initialPosition_.x + wave;
        const Vec3 moved = next - at;
        // A step without movement has no direction to turn to.
        if (moved.x != 0.0f || moved.y != 0.0f) {
            const Vec3 forward = math::Rotate(t.LocalRotation(), {0.0f, 0.0f, 1.0f});
            t.SetLocalRotation(math::LookRotation(forward, -moved));
        }
    }
    t.SetLocalPosition(next);
}

void RugbyEnemy::OnTriggerEnter(GameObject& other) {
    if (!started_ || hitPlayer_ || other.Name() != RugbyPlayerController::kObjectName) return;
    hitPlayer_ = true;
    OnPlayerHit.Raise();
}

}  // namespace ruvo
