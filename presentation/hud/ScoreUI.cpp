/*
 * Keeps a single text line that shows a score, a percentage or a repetition count, whichever was
 * written last, while SetStyle switches the icons. The style is not stored, so the caller has to
 * pair it with the matching setter.
 */
#include "presentation/hud/ScoreUI.h"

#include <string>

#include "host/records/Constants.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Text.h"

namespace ruvo {

namespace {

void Show(const Ref<GameObject>& icon, bool shown) {
    if (GameObject* o = icon.Get()) o->SetActive(shown);
}

}  // namespace

void ScoreUI::SetStyle(const OptionalText& trainingType) {
    if (Is(trainingType, TrainingType::REPCOUNT)) {
        Show(scoreImgBasic, false);
        Show(scoreImgRepCount, true);
    } else if (IsTargetTraining(trainingType)) {
        // A percentage has no icon of its own, so both are hidden.
        Show(scoreImgBasic, false);
        Show(scoreImgRepCount, false);
        if (horizontalLayout)
            if (ui::Text* text = scoreText.Get()) text->alignment = TextAlign::Center;
    } else {
        Show(scoreImgBasic, true);
        Show(scoreImgRepCount, false);
    }
}

void ScoreUI::SetPercentage(float percentage) { SetText(FormatF0(percentage) + "%"); }

void ScoreUI::SetRepsCount(int reps, int targetReps) {
    // A target of 0 or less counts as none: 7 repetitions read "7/10" against 10 and "7" against
    // 0.
    SetText(targetReps > 0 ? std::to_string(reps) + "/" + std::to_string(targetReps) : std::to_string(reps));
}

void ScoreUI::UpdateScore(int newScore) { SetText(FormatMinDigits(newScore, 4)); }

void ScoreUI::SetText(std::string text) {
    if (ui::Text* line = scoreText.Get()) line->text = std::move(text);
}

}  // namespace ruvo
