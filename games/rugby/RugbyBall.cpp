/*
 * Moves a ball from falling to lying to gone, using the flags isFalling_, landed_ and
 * isCollectable_. Update hands each frame to Fall until Land clears isFalling_, then to Wait,
 * which colours the marker and lowers the catch's factor. Land schedules the loss and TryCatch
 * withdraws it. Initialize has to run first, because Update does nothing before it.
 */
#include "games/rugby/RugbyBall.h"

#include <algorithm>
#include <cmath>

#include "games/rugby/RugbyPlayerController.h"
#include "input/RangeTransformer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {
namespace {

constexpr float kScaleTolerance = 1e-5f;
constexpr const char* kLoseRoutine = "LoseBall";

}  // namespace

void RugbyBall::Initialize(float stayTime, Vec2 pos, float minFactor) {
    // A negative or non-finite stay becomes 0, which leaves no delay between landing and loss.
    delaySecondsAfterReachCourt_ = std::isfinite(stayTime) ? std::max(stayTime, 0.0f) : 0.0f;
    minCollectOnTimeFactor_ = minFactor;
    isCollectable_ = false;
    landed_ = false;
    collectOnTimeFactor_ = 1.0f;
    if (GameObject* marker = collectIndicator.Get()) marker->SetActive(false);
    Transform& t = transform();
    t.SetLocalPosition({pos.x, pos.y, 0.0f});
    // z keeps 1: the picture is flat, and a zero scale would make its frame singular.
    t.SetLocalScale({startScale, startScale, 1.0f});
    fallStartTime_ = engine().time().Now();
    isFalling_ = true;
    initialized_ = true;
}

void RugbyBall::Update() {
    if (!initialized_) return;
    const double now = engine().time().Now();
    if (isFalling_) Fall(now);
    else if (landed_ && isCollectable_) Wait(now);
}

void RugbyBall::Fall(double now) {
    const float span = startScale - finalScale;
    // Progress comes from the time since the start, not from a sum over frames, so the frame rate
    // does not change the fall. With the default scales and speed, one second gives t = 0.3 / 0.7
    // = 0.43 and a scale of 0.45. A span of zero or less gives t = 1, so the ball lands at its
    // first update.
    const float t = span > 0.0f ? std::clamp(static_cast<float>(now - fallStartTime_) * speed / span, 0.0f, 1.0f) : 1.0f;
    const float scale = startScale + (finalScale - startScale) * t;
    transform().SetLocalScale({scale, scale, 1.0f});
    // Interpolating in float can miss finalScale by a rounding error even at t = 1, hence the
    // tolerance.
    if (std::abs(scale - finalScale) <= kScaleTolerance) {
        Land(now);
    } else if (!isCollectable_ && scale <= isCollectableScale) {
        isCollectable_ = true;
        if (GameObject* marker = collectIndicator.Get()) marker->SetActive(true);
        OnBallReadyForCollection.Raise();
    }
}

void RugbyBall::Land(double now) {
    isFalling_ = false;
    landed_ = true;
    groundedAt_ = now;
    Invoke(kLoseRoutine, delaySecondsAfterReachCourt_, [this] {
        OnBallLost.Raise();
        engine().Destroy(gameObject());
    });
}

void RugbyBall::Wait(double now) {
    const float since = static_cast<float>(now - groundedAt_);
    const float p = RangeTransformer::TransformRange(since, 0.0f, delaySecondsAfterReachCourt_, 0.0f, 1.0f);
    const Color white = Color::White();
    ColourIndicator({white.r + (finalColor.r - white.r) * p, white.g + (finalColor.g - white.g) * p,
                     white.b + (finalColor.b - white.b) * p, white.a + (finalColor.a - white.a) * p});
    // The factor stays 1 up to the late share and then drops at once to below 0.3. With a stay of
    // 6 s it is still 1 after 4 s, and 0.25 after 4.5 s.
    if (p > kLateShare) collectOnTimeFactor_ = 1.0f - p;
}

void RugbyBall::ColourIndicator(Color color) {
    for (const Ref<SpriteRenderer>& r : indicatorRenderers)
        if (SpriteRenderer* renderer = r.Get()) renderer->color = color;
}

// Runs on entering and on staying, so a Ruvo already standing under the ball catches it as soon as
// it turns catchable. Clearing isCollectable_ keeps a further contact from counting the same ball
// again.
void RugbyBall::TryCatch(GameObject& other) {
    if (!isCollectable_ || other.Name() != RugbyPlayerController::kObjectName) return;
    isFalling_ = false;
    isCollectable_ = false;
    // Land may already have scheduled the loss; a caught ball must not raise OnBallLost as well.
    CancelInvoke(kLoseRoutine);
    OnBallCaught.Raise(std::max(collectOnTimeFactor_, minCollectOnTimeFactor_));
    engine().Destroy(gameObject());
}

}  // namespace ruvo
