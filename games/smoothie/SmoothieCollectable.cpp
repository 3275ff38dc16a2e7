/*
 * Carries a fruit from its run to its end: Initialize starts it, Moved reports the miss, and a
 * touch by the player collects it. The fade is not started by the catch itself; the owner calls
 * FadeOut when it hears of it.
 */
#include "games/smoothie/SmoothieCollectable.h"

#include <cmath>

#include "games/smoothie/SmoothiePlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void SmoothieCollectable::Initialize(float speed, float collectionX, float missX) {
    if (!std::isfinite(missX) || !StartRun(speed, CollectionLine::AtOrLeftOf(collectionX))) {
        engine().log().Warning("smoothie fruit '{}': refused a run at speed {} to lines at {} and {}", Name(), speed,
                               collectionX, missX);
        return;
    }
    missX_ = missX;
}

void SmoothieCollectable::Moved(Vec3 position) {
    BaseCollectable::Moved(position);
    // The flag is set before the event, so listeners already see the miss, and it is not cleared
    // again.
    if (!missed_ && started() && position.x <= missX_) {
        missed_ = true;
        OnCollectableMissed.Raise(*this);
    }
}

void SmoothieCollectable::OnTriggerEnter(GameObject& other) {
    if (other.CompareTag(SmoothiePlayerController::kTag)) Collect();
}

void SmoothieCollectable::FadeOut() { StartRoutine(Fade(), "FadeOut"); }

Routine SmoothieCollectable::Fade() {
    float elapsed = 0.0f;
    while (true) {
        co_await NextFixedStep{};
        SpriteRenderer* picture = gameObject().GetComponent<SpriteRenderer>();
        if (!picture) co_return;
        elapsed += engine().time().DeltaTime();
        Color color = picture->color;
        // Each step removes a shrinking share of the remaining alpha: at 0.02 second steps from 1,
        // it falls to 0.52, then 0.28, and is below 0.05 after six.
        color.a += (0.0f - color.a) * math::Clamp(kFadeSeconds - elapsed, 0.0f, 1.0f);
        picture->color = color;
        if (color.a < kGoneAlpha) {
            engine().Destroy(gameObject());
            co_return;
        }
    }
}

}  // namespace ruvo
