// RepCountCollectableItem: the content of the repetition bubble. Collected, it hides its own
// picture; a game adds what happens to it once set free.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class SpriteRenderer;

class RepCountCollectableItem : public Component {
public:
    /// The offset of the content inside an upward (turned) bubble.
    static constexpr float kUpwardLocalX = -0.3f;

    bool isCollected() const { return isCollected_; }

    /// Turns itself upright inside an upward bubble (which is turned by 180°) and takes its own
    /// picture.
    virtual void Initialize(bool isMoveDirectionUp);
    /// As above; `targetX` is the world x where freed contents are removed, for the games' use.
    virtual void Initialize(bool isMoveDirectionUp, float targetX);
    /// Marks it collected and hides its picture.
    virtual void OnCollected();
    /// Whole again: not collected, picture shown.
    void Reset();

private:
    void ShowPicture(bool shown) const;

    Ref<SpriteRenderer> spriteRenderer_;
    bool isCollected_ = false;
};

}  // namespace ruvo
