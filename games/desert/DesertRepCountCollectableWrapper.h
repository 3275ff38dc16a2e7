// DesertRepCountCollectableWrapper: the Desert bubble's shell, a glow that grows as Ruvo comes
// near the bubble's glow point. Its trigger's radius is the glow's reach: full glow within
// kFullGlowWithin of the point, none at the radius. Leaving the trigger keeps the last glow.
//
// Physics: every step a collider tagged "Player" stays in the trigger, the glow follows it.
#pragma once

#include "platform/Ref.h"
#include "training/repcount/RepCountCollectableWrapper.h"

namespace ruvo {

class Bubble;
class CircleCollider2D;
class VisualEffect;

class DesertRepCountCollectableWrapper : public RepCountCollectableWrapper {
public:
    /// The glow effect's property: −1 no glow, 1 full glow.
    static constexpr const char* kProximity = "Proximity";
    static constexpr float kFullGlowWithin = 0.5f;
    /// The glow point above (moving up) or below (down) the player's own position.
    static constexpr float kGlowPointUp = 1.5f;
    static constexpr float kGlowPointDown = -1.0f;

    /// Set with the scene; the wobble sits on the same object.
    Ref<VisualEffect> vfx;
    Ref<CircleCollider2D> collider;

    void Initialize(bool isMoveDirectionUp) override;
    void ToggleVisible(bool visible) override;

protected:
    void Awake() override;
    void OnTriggerStay(GameObject& other) override;

private:
    bool isMoveDirectionUp_ = true;
};

}  // namespace ruvo
