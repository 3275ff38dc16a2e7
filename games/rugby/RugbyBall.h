// RugbyBall: one ball coming down onto the pitch, on the root of the ball template. It shrinks
// from startScale to finalScale at `speed` scale units per second (the fall), becomes catchable
// once it is no larger than isCollectableScale (its marker shows), lands, and stays catchable
// for the stay time while its marker turns from white to finalColor; then it is lost. Over the
// last 30 % of that stay a catch is worth less: 1 - the share of the stay gone, never below the
// least factor. Ruvo (the object named "RugbyRuvo") catches it by touching its trigger.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

class SpriteRenderer;

class RugbyBall : public Component {
public:
    static constexpr float kLateShare = 0.7f;

    /// Set with the scene.
    float startScale = 0.75f;
    float finalScale = 0.05f;
    float isCollectableScale = 0.6f;
    /// The marker shown while the ball is catchable, and its pictures, which it colours.
    Ref<GameObject> collectIndicator;
    std::vector<Ref<SpriteRenderer>> indicatorRenderers;
    Color finalColor{1.0f, 0.0f, 0.0f, 1.0f};
    /// Scale units per second it shrinks by.
    float speed = 0.3f;

    Event<> OnBallReadyForCollection;
    /// With the catch's factor.
    Event<float> OnBallCaught;
    Event<> OnBallLost;

    /// Starts the fall at `pos` (arena frame) with `stayTime` seconds on the ground and
    /// `minFactor` the least a catch is worth.
    void Initialize(float stayTime, Vec2 pos, float minFactor);

    bool isFalling() const { return isFalling_; }
    bool isCollectable() const { return isCollectable_; }
    /// When it landed (game seconds); none before.
    std::optional<double> landedAt() const { return landed_ ? std::optional<double>(groundedAt_) : std::nullopt; }
    /// What a catch would be worth now, before the least factor.
    float collectOnTimeFactor() const { return collectOnTimeFactor_; }

    void OnTriggerEnter(GameObject& other) override { TryCatch(other); }
    void OnTriggerStay(GameObject& other) override { TryCatch(other); }

protected:
    void Update() override;

private:
    void Fall(double now);
    void Wait(double now);
    void Land(double now);
    void TryCatch(GameObject& other);
    void ColourIndicator(Color color);

    bool isFalling_ = false;
    bool isCollectable_ = false;
    bool landed_ = false;
    bool initialized_ = false;
    double fallStartTime_ = 0.0;
    double groundedAt_ = 0.0;
    float delaySecondsAfterReachCourt_ = 0.0f;
    float collectOnTimeFactor_ = 1.0f;
    float minCollectOnTimeFactor_ = 0.0f;
};

}  // namespace ruvo
