// TimerUI: the countdown of a timed set — the time left as m:ss, and the animator's "inHurry"
// once five seconds or less remain.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;
class GameMatch;
namespace ui {
class Text;
}

class TimerUI : public Component {
public:
    /// Set with the scene.
    Ref<ui::Text> timeText;
    Ref<Animator> animator;

    /// Seconds the countdown starts from: the configuration's `durationSec`.
    float startTime = 0.0f;

    /// At or below this many seconds left the timer hurries.
    static constexpr float kHurrySeconds = 5.0f;
    static constexpr const char* kInHurry = "inHurry";

    /// Empties the text.
    void ResetUI();
    /// Shows the full `durationSec` of `match` and follows its clock from now on.
    void Init(GameMatch& match);

private:
    void Match_OnMatchDurationChanged(float duration);
    void Match_OnMatchDurationEnded();
    void ShowTime(float seconds);
    void SetInHurry(bool inHurry);
    bool InHurry() const;

    // The whole seconds the text shows, so that it is written only when they change.
    std::optional<double> shownSeconds_;
};

}  // namespace ruvo
