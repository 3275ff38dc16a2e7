/*
 * Keeps the collected flag of the bubble's content and shows or hides its picture to match.
 */
#include "training/repcount/RepCountCollectableItem.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void RepCountCollectableItem::Initialize(bool isMoveDirectionUp) {
    if (isMoveDirectionUp) {
        const Vec3 angles = transform().LocalEulerAngles();
        // Together with the bubble's own 180° this makes a full turn, which leaves the content
        // upright.
        transform().SetLocalEulerAngles({angles.x, angles.y, 180.0f});
        Vec3 at = transform().LocalPosition();
        at.x = kUpwardLocalX;
        transform().SetLocalPosition(at);
    }
    // Until this has run, ShowPicture has no renderer to switch and only the flag changes.
    if (SpriteRenderer* own = gameObject().GetComponent<SpriteRenderer>()) spriteRenderer_ = *own;
}

// The target is dropped here; a subclass that needs it overrides this form.
void RepCountCollectableItem::Initialize(bool isMoveDirectionUp, float /*targetX*/) { Initialize(isMoveDirectionUp); }

void RepCountCollectableItem::OnCollected() {
    isCollected_ = true;
    ShowPicture(false);
}

void RepCountCollectableItem::Reset() {
    isCollected_ = false;
    ShowPicture(true);
}

void RepCountCollectableItem::ShowPicture(bool shown) const {
    if (SpriteRenderer* picture = spriteRenderer_.Get()) picture->SetEnabled(shown);
}

}  // namespace ruvo
