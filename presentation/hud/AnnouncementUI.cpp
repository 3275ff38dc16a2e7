/*
 * Writes the text before firing the animation trigger, and skips whichever of the two is not set.
 */
#include "presentation/hud/AnnouncementUI.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace ruvo {

void AnnouncementUI::Show(std::string text) {
    if (ui::Text* line = txt.Get()) line->text = std::move(text);
    if (Animator* a = animator.Get()) a->SetTrigger(kShow);
}

}  // namespace ruvo
