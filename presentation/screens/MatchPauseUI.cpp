/*
 * Turns the two button clicks into events, hiding the screen before either is raised.
 */
#include "presentation/screens/MatchPauseUI.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace ruvo {

void MatchPauseUI::Awake() {
    if (ui::Button* end = endGameBtn.Get()) end->SetClickHandler(this, &MatchPauseUI::EndPressed);
    if (ui::Button* redo = redoBtn.Get()) redo->SetClickHandler(this, &MatchPauseUI::RedoPressed);
}

void MatchPauseUI::EndPressed() {
    // Hiding comes first so that a listener that shows this screen again has the last word; the
    // reverse order would hide it.
    ToggleShow(false);
    OnEndButtonPressed.Raise();
}

void MatchPauseUI::RedoPressed() {
    ToggleShow(false);
    OnRedoButtonPressed.Raise();
}

void MatchPauseUI::ToggleRedoVisibility(bool visible) {
    if (ui::Button* redo = redoBtn.Get()) redo->gameObject().SetActive(visible);
}

void MatchPauseUI::ToggleShow(bool show) { gameObject().SetActive(show); }

}  // namespace ruvo
