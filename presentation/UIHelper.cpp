/*
 * Swaps the menu and the match HUD: a starting match hides the menu before the HUD starts, and
 * returning hides the end screen before the menu shows.
 */
#include "presentation/UIHelper.h"

#include <stdexcept>

#include "platform/GameObject.h"
#include "presentation/screens/MenuUI.h"

namespace ruvo {

void UIHelper::Awake() {
    if (MenuUI* menu = menuUI.Get()) menu->OnPlayPressed.Subscribe(this, &UIHelper::MenuUi_OnPlayPressed);
}

void UIHelper::MatchStarted() {
    if (MenuUI* menu = menuUI.Get()) menu->gameObject().SetActive(false);
}

// The menu is already hidden by the time Hud() throws for a missing HUD.
void UIHelper::MatchStarted(GameMatch& match) {
    MatchStarted();
    Hud().MatchStarted(match);
}

void UIHelper::ShowEndScreen() { Hud().MatchEnded(); }

void UIHelper::ReturnToMainMenu() {
    Hud().OnReturnedToMainMenu();
    if (MenuUI* menu = menuUI.Get()) menu->gameObject().SetActive(true);
}

MatchUI& UIHelper::Hud() const { return Required(matchUI, "the scene has no match HUD"); }

}  // namespace ruvo
