#include "presentation/screens/MuteButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace ruvo {

void MuteButton::Start() { image_ = gameObject().GetComponent<ui::Image>(); }

void MuteButton::SetSprite(bool mute) {
    // Also before Start: a press can come in the frame the button appears.
    if (!image_) image_ = gameObject().GetComponent<ui::Image>();
    if (ui::Image* image = image_.Get()) image->sprite = mute ? unmuteSprite : muteSprite;
}

}  // namespace ruvo
