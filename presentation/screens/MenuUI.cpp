/*
 * Hides the play button on waking; an empty reference is skipped.
 */
#include "presentation/screens/MenuUI.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace ruvo {

void MenuUI::Awake() {
    if (ui::Button* play = playBtn.Get()) play->gameObject().SetActive(false);
}

}  // namespace ruvo
