// RepCountCollectableWrapper: the shell of the repetition bubble, drawn by each game in its own
// way. It may re-form only once the host has counted a first repetition (CanResetCollectable).
#pragma once

#include "platform/Component.h"

namespace ruvo {

class RepCountCollectableWrapper : public Component {
public:
    /// False until the first counted repetition, true from then on.
    bool CanResetCollectable() const { return canResetCollectable_; }
    void SetCanResetCollectable(bool canReset) { canResetCollectable_ = canReset; }

    /// The bubble was placed for a movement up (true) or down.
    virtual void Initialize(bool isMoveDirectionUp) = 0;
    /// Shows the whole shell, or hides it when the bubble has burst.
    virtual void ToggleVisible(bool visible) = 0;

private:
    bool canResetCollectable_ = false;
};

}  // namespace ruvo
