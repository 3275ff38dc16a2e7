// ScoreUI: the score display — points as "0000", repetitions as "reps/target", or a success
// percentage, with the icon that goes with the training.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Json.h"

namespace ruvo {

class GameObject;
namespace ui {
class Text;
}

class ScoreUI : public Component {
public:
    /// Set with the scene; either icon may be missing.
    Ref<ui::Text> scoreText;
    Ref<GameObject> scoreImgBasic;
    Ref<GameObject> scoreImgRepCount;
    /// The display lays its icon and number out side by side (centred when the icons go).
    bool horizontalLayout = true;

    /// "REPCOUNT": the repetition icon; "ISOMETRY" or "TEMPO": no icon, contents centred; any
    /// other (or none): the basic icon.
    void SetStyle(const OptionalText& trainingType);
    /// `percentage` as a whole number and "%": 72.4 → "72%".
    void SetPercentage(float percentage);
    /// "reps/targetReps" when `targetReps` > 0, else "reps".
    void SetRepsCount(int reps, int targetReps);
    /// At least four digits: 7 → "0007".
    void UpdateScore(int newScore);

private:
    void SetText(std::string text);
};

}  // namespace ruvo
