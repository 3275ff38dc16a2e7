/*
 * Remembers the star's place in the bubble and, once it is collected, clones a freed star there
 * and sends it flying. Initialize has to run first: OnCollected reuses the position, target x and
 * signed speed it stored.
 */
#include "games/desert/DesertRepCountCollectableItem.h"

#include "games/desert/DesertRepCountFreeItem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void DesertRepCountCollectableItem::Initialize(bool isMoveDirectionUp, float itemTargetPosX) {
    RepCountCollectableItem::Initialize(isMoveDirectionUp);
    startPos_ = transform().LocalPosition();
    itemTargetX_ = itemTargetPosX;
    freedSpeed_ = isMoveDirectionUp ? -speed : speed;
}

void DesertRepCountCollectableItem::OnCollected() {
    RepCountCollectableItem::OnCollected();
    if (!itemPrefab.build) return;
    // Cloned under the item's own parent, so the stored local position marks the same spot.
    GameObject& freed = engine().Instantiate(itemPrefab, transform().Parent());
    freed.transform().SetLocalPosition(startPos_);
    if (DesertRepCountFreeItem* flight = freed.GetComponent<DesertRepCountFreeItem>())
        flight->Initialize(itemTargetX_, freedSpeed_);
}

}  // namespace ruvo
