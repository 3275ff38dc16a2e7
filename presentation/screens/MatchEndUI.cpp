/*
 * Fills the end screen's text lines from match statistics and turns its two button clicks into
 * events. Writing a line also activates its object, so a line hidden by Show reappears once a
 * helper writes it. Helpers therefore have to run after the base Show, which would hide the series
 * and accuracy lines again.
 */
#include "presentation/screens/MatchEndUI.h"

#include <string>

#include "match/GameMatch.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ruvo {

namespace {

void Write(const Ref<ui::Text>& line, std::string text) {
    if (ui::Text* l = line.Get()) {
        l->text = std::move(text);
        l->gameObject().SetActive(true);
    }
}

void HideLine(const Ref<ui::Text>& line) {
    if (ui::Text* l = line.Get()) l->gameObject().SetActive(false);
}

}  // namespace

void MatchEndUI::Awake() {
    if (ui::Button* back = backBtn.Get()) back->SetClickHandler(this, &MatchEndUI::BackPressed);
    if (ui::Button* redo = redoBtn.Get()) redo->SetClickHandler(this, &MatchEndUI::RedoPressed);
}

void MatchEndUI::Show(GameMatch& match) {
    gameObject().SetActive(true);
    Write(scoreTxt, "Score: " + std::to_string(match.stats().Score()));
    HideLine(serieTxt);
    HideLine(accuracyTxt);
}

void MatchEndUI::Hide() {
    // The object holding the line stays active in itself; only its text goes, so no old score is
    // left for the next showing.
    if (ui::Text* score = scoreTxt.Get()) score->text.clear();
    gameObject().SetActive(false);
}

void MatchEndUI::ToggleButtonsVisibility(bool visible) {
    for (const Ref<ui::Button>* button : {&backBtn, &redoBtn})
        if (ui::Button* b = button->Get()) b->gameObject().SetActive(visible);
}

void MatchEndUI::ShowSerie(GameMatch& match) {
    Write(serieTxt, "Biggest Serie: " + std::to_string(match.stats().MaxSerieCount()));
}

void MatchEndUI::ShowAccuracy(float percentage) { Write(accuracyTxt, "Accuracy: " + FormatF0(percentage) + "%"); }

// Shares accuracyTxt with ShowAccuracy, so a screen can show one of the two and the later call
// wins.
void MatchEndUI::ShowRepetitions(GameMatch& match) {
    Write(accuracyTxt, "Repetitions: " + std::to_string(match.stats().Repetitions()));
}

void MatchEndUI::ShowButtonsFor(GameMatch& match) { ToggleButtonsVisibility(match.config().isActivity); }

}  // namespace ruvo
