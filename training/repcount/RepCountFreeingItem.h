// RepCountFreeingItem: a bubble's content that is set free when the bubble bursts: a copy of
// itemPrefab starts where the content sits and flies left on screen at speed until it is beyond
// the arena's left edge.
#pragma once

#include "platform/Math.h"
#include "platform/Scene.h"
#include "training/repcount/RepCountCollectableItem.h"

namespace ruvo {

class RepCountFreeingItem : public RepCountCollectableItem {
public:
    /// Set with the scene: the freed item (it carries a RepCountFreeItem).
    Template itemPrefab;
    /// Units per second of the freed item.
    float speed = 8.0f;

    using RepCountCollectableItem::Initialize;
    void Initialize(bool isMoveDirectionUp, float itemTargetPosX) override;
    void OnCollected() override;

    float itemTargetX() const { return itemTargetX_; }
    /// The freed item's speed along the bubble's x: −speed in the upward bubble (turned by 180°,
    /// so it still flies left on screen), +speed in the downward one.
    float freedSpeed() const { return freedSpeed_; }

private:
    Vec3 startPos_{0.0f};
    float itemTargetX_ = -5.0f;
    float freedSpeed_ = 0.0f;
};

}  // namespace ruvo
