// SmoothieCollectable: a fruit on the root of a fruit template. It runs left to local x -30 at a
// constant speed, says once that it reached the collection line (at or left of it) and once that
// it passed the miss line — both in one frame, ready first — and is caught when its trigger
// touches an object tagged "Player". A caught fruit stops where it is and fades out, one step
// per physics step, until it is nearly clear and destroys itself.
//
// Needs a trigger collider and a SpriteRenderer on the same object.
#pragma once

#include "collectables/BaseCollectable.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace ruvo {

class SmoothieCollectable : public BaseCollectable {
public:
    static constexpr float targetX = -30.0f;
    static constexpr float kFadeSeconds = 0.5f;
    /// Below this alpha a fading fruit is gone.
    static constexpr float kGoneAlpha = 0.05f;

    SmoothieCollectable() : BaseCollectable(Axis::X, targetX, 0.0f) {}

    Event<SmoothieCollectable&> OnCollectableMissed;

    /// Starts the run at `speed` with the collection line at local x `collectionX` and the miss
    /// line at `missX`. A negative or non-finite value is refused (logged, nothing changes).
    void Initialize(float speed, float collectionX, float missX);
    bool missedToGetCollected() const { return missed_; }
    /// Fades the sprite out; the fruit destroys itself once it is nearly clear.
    void FadeOut();

    void OnTriggerEnter(GameObject& other) override;

protected:
    void Moved(Vec3 position) override;
    bool AtExit(float x) const override { return x <= exitAt; }

private:
    Routine Fade();

    float missX_ = 0.0f;
    bool missed_ = false;
};

}  // namespace ruvo
