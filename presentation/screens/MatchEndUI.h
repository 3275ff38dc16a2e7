// MatchEndUI: the end screen. It writes the lines its scene gives it, top down, the first in
// the large type of a headline, then shows the back and redo buttons exactly in a prescribed
// activity.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match/GameMatch.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/NumberFormat.h"
#include "platform/Ref.h"

namespace ruvo {

namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

/// One line of an end screen: its label and its value read off the ended match. A value of
/// nullopt leaves the line out for that match, and the lines below it move up.
struct EndScreenLine {
    std::string label;
    std::function<std::optional<std::string>(const GameMatch&)> value;
};

/// The lines the games' end screens are made of, each from the current set's statistics.
namespace end_lines {

/// "Score: " and the score.
EndScreenLine Score();
/// "Biggest Serie: " and the longest series.
EndScreenLine BiggestSerie();
/// "Repetitions: " and the repetitions.
EndScreenLine Repetitions();
/// "Accuracy: ", the percentage `read` takes from the game's own statistics record as a whole
/// number, then "%"; left out when the record is of another type.
template <class Stats, class Read>
EndScreenLine Accuracy(Read read);

}  // namespace end_lines

class MatchEndUI : public Component {
public:
    /// Set with the scene: the lines and, one for each, the text that shows it.
    std::vector<EndScreenLine> lines;
    std::vector<Ref<ui::Text>> lineTexts;
    Ref<ui::Button> redoBtn;
    Ref<ui::Button> backBtn;
    /// The panel under the lines and buttons, fitted at each Show: from its top down to the
    /// last line shown, then `buttonsHeight` for the row of buttons or `marginHeight` without.
    Ref<ui::RectTransform> panel;
    float buttonsHeight = 0.0f;
    float marginHeight = 0.0f;

    Event<> OnBackButtonPressed;
    Event<> OnRedoButtonPressed;

    /// Shows the screen with the lines that have a value for `match`, and the buttons exactly
    /// when it is part of a prescribed activity.
    void Show(const GameMatch& match);
    /// Empties the lines and hides the screen.
    void Hide();
    void ToggleButtonsVisibility(bool visible);
    /// The texts shown, top down.
    std::vector<std::string> ShownLines() const;

protected:
    void Awake() override;

private:
    void FitPanel(std::size_t shownLines, bool buttons);
    void BackPressed() { OnBackButtonPressed.Raise(); }
    void RedoPressed() { OnRedoButtonPressed.Raise(); }
};

template <class Stats, class Read>
EndScreenLine end_lines::Accuracy(Read read) {
    return {"Accuracy: ", [read = std::move(read)](const GameMatch& match) -> std::optional<std::string> {
                const auto* stats = dynamic_cast<const Stats*>(&match.stats());
                if (!stats) return std::nullopt;
                return FormatF0(static_cast<float>(std::invoke(read, *stats))) + "%";
            }};
}

}  // namespace ruvo
