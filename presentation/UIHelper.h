// UIHelper: switches a game scene between its menu and its match HUD. A game whose scenery
// changes with the match derives its own (<Game>UIHelper); its traits name it.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "presentation/hud/MatchUI.h"

namespace ruvo {

class GameMatch;
class MenuUI;

class UIHelper : public Component {
public:
    /// Set with the scene.
    Ref<MatchUI> matchUI;
    Ref<MenuUI> menuUI;

    /// The menu's play button (hidden: matches start only on the host's startGame).
    Event<> OnPlayPressed;

    /// Hides the menu.
    void MatchStarted();
    /// Hides the menu and starts the HUD for `match`.
    void MatchStarted(GameMatch& match);
    /// Shows the end screen of the game.
    void ShowEndScreen();
    /// Hides the end screen and shows the menu.
    void ReturnToMainMenu();
    /// The HUD (throws std::logic_error when the scene has none).
    MatchUI& Hud() const;

protected:
    void Awake() override;

private:
    void MenuUi_OnPlayPressed() { OnPlayPressed.Raise(); }
};

}  // namespace ruvo
