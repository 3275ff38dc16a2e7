// SerieScoreUI: the running series — its count, which shows itself from the second collection
// in a row, and the congratulation notice some games raise for a long series.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;
namespace ui {
class Text;
}

class SerieScoreUI : public Component {
public:
    /// Set with the scene. The notice's texts share a parent that carries `noticeAnimator`.
    Ref<ui::Text> scoreText;
    Ref<ui::Text> notifyCongratsText;
    Ref<ui::Text> notifyScoreText;
    Ref<Animator> animator;
    Ref<Animator> noticeAnimator;

    static constexpr const char* kGlong = "glong";
    static constexpr const char* kPulse = "pulse";
    static constexpr const char* kShowNotice = "Show";
    static constexpr const char* kHideNotice = "Hide";

    /// The count reads "0".
    void Init();
    /// Shows the display once the count passes 1, fires "glong" unless `skipAnimation`, and
    /// writes the count. A first collection (1) only updates the hidden text.
    void UpdateSerieScore(int newScore, bool skipAnimation);
    void PulseText();
    /// The series broke: the display hides.
    void SeriTimeFinished();
    void NotifyCongrats(int score, std::string_view congratsText);
    void HideCongrats();

protected:
    /// Hidden until a series shows it.
    void Awake() override;
};

}  // namespace ruvo
