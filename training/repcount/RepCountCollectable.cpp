/*
 * Joins a shell and a content into one bubble and switches both together between whole and burst.
 * The content's collected flag is the only record of that state. A touch and a counted repetition
 * both end in CollectItem, and RespawnCollectedItem is the way back.
 */
#include "training/repcount/RepCountCollectable.h"

#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/VisualEffect.h"
#include "training/repcount/RepCountCollectableItem.h"
#include "training/repcount/RepCountCollectableWrapper.h"

namespace ruvo {

void RepCountCollectable::Initialize(Vec3 startPos, bool isMoveDirectionUp, float targetPosX) {
    transform().SetLocalPosition({startPos.x, startPos.y, transform().LocalPosition().z});
    if (isMoveDirectionUp) {
        const Vec3 angles = transform().LocalEulerAngles();
        // The angle is set, not added, so placing the bubble again at the next set does not turn
        // it back.
        transform().SetLocalEulerAngles({angles.x, angles.y, 180.0f});
    }
    if (RepCountCollectableWrapper* shell = wrapper.Get()) shell->Initialize(isMoveDirectionUp);
    if (RepCountCollectableItem* content = collectableItem.Get()) content->Initialize(isMoveDirectionUp, targetPosX);
}

// Also false without a content, so such a bubble never bursts.
bool RepCountCollectable::IsWhole() const {
    const RepCountCollectableItem* content = collectableItem.Get();
    return content && !content->isCollected();
}

void RepCountCollectable::OnTriggerEnter(GameObject& other) {
    if (other.Tag() == kPlayerTag && IsWhole()) CollectItem();
}

void RepCountCollectable::CollectItem() {
    // A repetition counted after the player's touch ends here, so the effects play once per burst.
    // It also ensures that collectableItem can be used unchecked below.
    if (!IsWhole()) return;
    if (RepCountCollectableWrapper* shell = wrapper.Get()) shell->ToggleVisible(false);
    collectableItem->OnCollected();
    if (ParticleSystem* burst = bubbleBreakPs.Get()) burst->Play();
    if (VisualEffect* free = freeVfx.Get()) free->Play();
}

void RepCountCollectable::RespawnCollectedItem() {
    RepCountCollectableWrapper* shell = wrapper.Get();
    RepCountCollectableItem* content = collectableItem.Get();
    // Nothing changes unless both parts exist, so shell and content cannot end up in different
    // states.
    if (!shell || !content || !content->isCollected() || !shell->CanResetCollectable()) return;
    shell->ToggleVisible(true);
    content->Reset();
}

}  // namespace ruvo
