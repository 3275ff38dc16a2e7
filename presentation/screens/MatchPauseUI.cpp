/*
 * Turns the two button presses into events and lays out the buttons that are shown. The row is
 * computed only in ToggleRedoVisibility, so a changed buttonSpacing takes effect at its next call.
 */
#include "presentation/screens/MatchPauseUI.h"

#include <cstddef>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace ruvo {

void MatchPauseUI::Awake() {
    if (ui::Button* end = endGameBtn.Get()) end->SetClickHandler(this, &MatchPauseUI::EndPressed);
    if (ui::Button* redo = redoBtn.Get()) redo->SetClickHandler(this, &MatchPauseUI::RedoPressed);
}

void MatchPauseUI::EndPressed() {
    // Hidden before the event is raised, so a listener that shows the screen again is not undone.
    ToggleShow(false);
    OnEndButtonPressed.Raise();
}

void MatchPauseUI::RedoPressed() {
    ToggleShow(false);
    OnRedoButtonPressed.Raise();
}

void MatchPauseUI::ToggleRedoVisibility(bool visible) {
    if (ui::Button* redo = redoBtn.Get()) redo->gameObject().SetActive(visible);
    std::vector<ui::RectTransform*> shown;
    // ActiveSelf lets the row be laid out while the screen itself is hidden.
    for (const Ref<ui::Button>* button : {&endGameBtn, &redoBtn})
        if (ui::Button* b = button->Get(); b && b->gameObject().ActiveSelf())
            if (auto* rect = b->gameObject().GetComponent<ui::RectTransform>()) shown.push_back(rect);
    // Two buttons 200 apart land at -100 and 100, a single one at 0.
    const float first = -0.5f * buttonSpacing * (static_cast<float>(shown.size()) - 1.0f);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->anchoredPosition.x = first + buttonSpacing * static_cast<float>(i);
}

void MatchPauseUI::ToggleShow(bool show) { gameObject().SetActive(show); }

}  // namespace ruvo
