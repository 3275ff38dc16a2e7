/*
 * Hides the content on a burst and sends a copy of itemPrefab flying in its place.
 */
#include "training/repcount/RepCountFreeingItem.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "training/repcount/RepCountFreeItem.h"

namespace ruvo {

void RepCountFreeingItem::Initialize(bool isMoveDirectionUp, float itemTargetPosX) {
    RepCountCollectableItem::Initialize(isMoveDirectionUp);
    // Read after the base call, which moves upward content to x -0.3.
    startPos_ = transform().LocalPosition();
    itemTargetX_ = itemTargetPosX;
    // RepCountFreeItem subtracts the speed, so -8 raises the local x, which points left in the
    // turned bubble.
    freedSpeed_ = isMoveDirectionUp ? -speed : speed;
}

void RepCountFreeingItem::OnCollected() {
    RepCountCollectableItem::OnCollected();
    if (!itemPrefab.build) return;
    GameObject& freed = engine().Instantiate(itemPrefab, transform().Parent());
    freed.transform().SetLocalPosition(startPos_);
    if (RepCountFreeItem* flight = freed.GetComponent<RepCountFreeItem>())
        flight->Initialize(itemTargetX_, freedSpeed_);
}

}  // namespace ruvo
