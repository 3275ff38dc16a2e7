// MatchEndUI: the end screen. The base shows the current set's score; each game's end screen
// overrides Show with its own lines (built from the helpers below) and, last, shows the back
// and redo buttons exactly in a prescribed activity.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace ruvo {

namespace ui {
class Button;
}
class GameMatch;
namespace ui {
class Text;
}

class MatchEndUI : public Component {
public:
    /// Set with the scene.
    Ref<ui::Button> redoBtn;
    Ref<ui::Button> backBtn;
    Ref<ui::Text> scoreTxt;
    Ref<ui::Text> serieTxt;
    Ref<ui::Text> accuracyTxt;

    Event<> OnBackButtonPressed;
    Event<> OnRedoButtonPressed;

    /// Shows the screen with "Score: " and the current set's score; the other lines hidden.
    virtual void Show(GameMatch& match);
    /// Empties the score line and hides the screen.
    void Hide();
    void ToggleButtonsVisibility(bool visible);

protected:
    void Awake() override;

    /// "Biggest Serie: " and the current set's longest series.
    void ShowSerie(GameMatch& match);
    /// "Accuracy: " and `percentage` as a whole number, then "%".
    void ShowAccuracy(float percentage);
    /// "Repetitions: " and the current set's repetitions.
    void ShowRepetitions(GameMatch& match);
    /// The buttons, exactly when the match is part of a prescribed activity.
    void ShowButtonsFor(GameMatch& match);

private:
    void BackPressed() { OnBackButtonPressed.Raise(); }
    void RedoPressed() { OnRedoButtonPressed.Raise(); }
};

}  // namespace ruvo
