// ScubaRepCountCollectableBubble: the Scuba bubble's shell (a child of the bubble), dented as
// Ruvo reaches it. Its animation "BubblePress" is a still picture chosen by the distance of
// Ruvo's press point from the bubble's centre: 1 at its trigger's radius, 0 within 0.4 of the
// centre; leaving the trigger shows 0 again.
//
// Physics: every step a collider tagged "Player" stays in the trigger, the press follows it.
#pragma once

#include "platform/Ref.h"
#include "training/repcount/RepCountCollectableWrapper.h"

namespace ruvo {

class Animator;
class CircleCollider2D;
class SpriteRenderer;

class ScubaRepCountCollectableBubble : public RepCountCollectableWrapper {
public:
    static constexpr const char* kPress = "BubblePress";
    static constexpr float kRoundWithin = 0.4f;
    /// The press point above (moving up) or below (down) the player's own position.
    static constexpr float kPressPointUp = 1.02f;
    static constexpr float kPressPointDown = -0.6f;

    /// Set with the scene; the wobble sits on the same object.
    Ref<Animator> anim;
    Ref<CircleCollider2D> collider;

    void Initialize(bool isMoveDirectionUp) override;
    void ToggleVisible(bool visible) override;

protected:
    void Awake() override;
    void OnTriggerStay(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

private:
    void ShowPress(float normalizedTime);

    Ref<SpriteRenderer> spriteRenderer_;
    bool isMoveDirectionUp_ = true;
};

}  // namespace ruvo
