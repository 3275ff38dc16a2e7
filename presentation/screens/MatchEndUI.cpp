/*
 * Fills a fixed set of text slots from the ended match, resizes the panel to the slots used and
 * passes button presses on as events. Show packs the lines that have a value into the first slots,
 * and the resulting count decides both which slots stay active and how tall the panel becomes.
 * Hide empties the slots and deactivates the screen.
 */
#include "presentation/screens/MatchEndUI.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ruvo {

namespace end_lines {

EndScreenLine Score() {
    return {"Score: ", [](const GameMatch& match) -> std::optional<std::string> {
                return std::to_string(match.stats().Score());
            }};
}

EndScreenLine BiggestSerie() {
    return {"Biggest Serie: ", [](const GameMatch& match) -> std::optional<std::string> {
                return std::to_string(match.stats().MaxSerieCount());
            }};
}

EndScreenLine Repetitions() {
    return {"Repetitions: ", [](const GameMatch& match) -> std::optional<std::string> {
                return std::to_string(match.stats().Repetitions());
            }};
}

}  // namespace end_lines

void MatchEndUI::Awake() {
    if (ui::Button* back = backBtn.Get()) back->SetClickHandler(this, &MatchEndUI::BackPressed);
    if (ui::Button* redo = redoBtn.Get()) redo->SetClickHandler(this, &MatchEndUI::RedoPressed);
}

void MatchEndUI::Show(const GameMatch& match) {
    gameObject().SetActive(true);
    std::size_t shown = 0;
    for (const EndScreenLine& line : lines) {
        std::optional<std::string> value = line.value ? line.value(match) : std::nullopt;
        if (!value || shown == lineTexts.size()) continue;
        if (ui::Text* text = lineTexts[shown].Get()) text->text = line.label + *value;
        ++shown;
    }
    for (std::size_t i = 0; i < lineTexts.size(); ++i)
        if (ui::Text* text = lineTexts[i].Get()) text->gameObject().SetActive(i < shown);
    ToggleButtonsVisibility(match.config().isActivity);
    FitPanel(shown, match.config().isActivity);
}

void MatchEndUI::FitPanel(std::size_t shownLines, bool buttons) {
    ui::RectTransform* fitted = panel.Get();
    if (!fitted) return;
    float linesBottom = 0.0f;  // below the panel's top, the lines hanging from it
    if (shownLines > 0)
        if (const ui::Text* last = lineTexts[shownLines - 1].Get())
            if (const auto* rect = last->gameObject().GetComponent<ui::RectTransform>())
                linesBottom = rect->sizeDelta.y - rect->anchoredPosition.y;
    fitted->sizeDelta.y = linesBottom + (buttons ? buttonsHeight : marginHeight);
}

void MatchEndUI::Hide() {
    for (const Ref<ui::Text>& line : lineTexts)
        if (ui::Text* text = line.Get()) text->text.clear();
    gameObject().SetActive(false);
}

void MatchEndUI::ToggleButtonsVisibility(bool visible) {
    for (const Ref<ui::Button>* button : {&backBtn, &redoBtn})
        if (ui::Button* b = button->Get()) b->gameObject().SetActive(visible);
}

std::vector<std::string> MatchEndUI::ShownLines() const {
    std::vector<std::string> shown;
    // ActiveInHierarchy also covers the screen itself, so a hidden screen reports no lines.
    for (const Ref<ui::Text>& line : lineTexts)
        if (const ui::Text* text = line.Get(); text && text->gameObject().ActiveInHierarchy()) shown.push_back(text->text);
    return shown;
}

}  // namespace ruvo
