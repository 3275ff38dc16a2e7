#include "presentation/screens/MuteButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace ruvo {

void MuteButton::Start() { image_ = gameObject().GetComponent<Image>(); }

void MuteButton::SetSprite(bool mute) {
    // Also before Start: a press can come in the frame the button appears.
    if (!image_) image_ = gameObject().GetComponent<Image>();
    if (Image* image = image_.Get()) image->sprite = mute ? unmuteSprite : muteSprite;
}

}  // namespace ruvo
