// UIHelper: switches a game scene between its menu and its match HUD. Each game derives
// <Game>UIHelper from UIHelperOf<its HUD>, which also hands out the HUD as the game's own type.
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
    Ref<ruvo::MatchUI> matchUI;
    Ref<MenuUI> menuUI;

    /// The menu's play button (hidden: matches start only on the host's startGame).
    Event<> OnPlayPressed;

    /// Hides the menu.
    void MatchStarted();
    /// Hides the menu and starts the HUD for `match`.
    void MatchStarted(GameMatch& match);
    /// Shows the end screen of the game.
    void MatchEnded();
    /// Hides the end screen and shows the menu.
    void ReturnToMainMenu();
    /// The HUD (throws std::logic_error when the scene has none).
    ruvo::MatchUI& MatchUI() const;

protected:
    void Awake() override;

private:
    void MenuUi_OnPlayPressed() { OnPlayPressed.Raise(); }
};

/// The UI helper of a game whose HUD is a THud.
template <class THud>
class UIHelperOf : public UIHelper {
public:
    using Hud = THud;
    THud& MatchUI() const { return static_cast<THud&>(UIHelper::MatchUI()); }
};

}  // namespace ruvo
