// RepCountCollectable: the repetition bubble — a shell around a content — placed next to the
// player. It bursts when the player touches it or the host counts a repetition, and re-forms
// only when its controller asks once the shell allows it.
//
// Physics: a collider tagged "Player" entering its trigger bursts it.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

class ParticleSystem;
class RepCountCollectableItem;
class RepCountCollectableWrapper;
class VisualEffect;

class RepCountCollectable : public Component {
public:
    /// The tag of the collider that bursts it.
    static constexpr const char* kPlayerTag = "Player";

    /// Set with the scene; the effects are optional.
    Ref<RepCountCollectableWrapper> wrapper;
    Ref<RepCountCollectableItem> collectableItem;
    Ref<ParticleSystem> bubbleBreakPs;
    Ref<VisualEffect> freeVfx;

    /// Places it at (startPos.x, startPos.y) in its parent, its own z kept; an upward bubble is
    /// turned by 180° about z. `targetPosX` is where freed contents are removed (world x).
    void Initialize(Vec3 startPos, bool isMoveDirectionUp, float targetPosX);
    /// Bursts it: the shell hidden, the content collected, the effects played. Nothing when it
    /// has burst already.
    void CollectItem();
    /// Whole again, when it has burst and the shell allows it.
    void RespawnCollectedItem();
    RepCountCollectableWrapper* getWrapper() const { return wrapper.Get(); }
    /// Whole: the content is not collected.
    bool IsWhole() const;

protected:
    void OnTriggerEnter(GameObject& other) override;
};

}  // namespace ruvo
