// MuteButton: the HUD's mute button picture — the muted loudspeaker while sound is off, the
// sounding one while it plays.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Art.h"

namespace ruvo {

namespace ui {
class Image;
}

class MuteButton : public Component {
public:
    /// Set with the scene.
    const Art* muteSprite = nullptr;
    const Art* unmuteSprite = nullptr;

    /// Shows `unmuteSprite` when `mute` is true, `muteSprite` when false; the HUD passes the
    /// opposite of the new mute state.
    void SetSprite(bool mute);

protected:
    void Start() override;

private:
    Ref<ui::Image> image_;
};

}  // namespace ruvo
