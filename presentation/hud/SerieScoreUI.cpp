/*
 * Shows and hides the series count by switching its whole object on and off, and plays the
 * congratulation notice through a separate animator. Every text write and trigger passes through
 * two helpers that skip an unset reference, so a scene may leave pieces out.
 */
#include "presentation/hud/SerieScoreUI.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace ruvo {

namespace {

void Write(const Ref<ui::Text>& line, std::string text) {
    if (ui::Text* l = line.Get()) l->text = std::move(text);
}

void Fire(const Ref<Animator>& animator, const char* trigger) {
    if (Animator* a = animator.Get()) a->SetTrigger(trigger);
}

}  // namespace

void SerieScoreUI::Awake() { gameObject().SetActive(false); }

void SerieScoreUI::Init() { Write(scoreText, "0"); }

void SerieScoreUI::UpdateSerieScore(int newScore, bool skipAnimation) {
    // This only ever activates: a later count of 0 or 1 leaves a visible display up until
    // SeriTimeFinished hides it.
    if (newScore > 1 && !gameObject().ActiveSelf()) gameObject().SetActive(true);
    if (!skipAnimation) Fire(animator, kGlong);
    Write(scoreText, std::to_string(newScore));
}

void SerieScoreUI::PulseText() { Fire(animator, kPulse); }

void SerieScoreUI::SeriTimeFinished() { gameObject().SetActive(false); }

void SerieScoreUI::NotifyCongrats(int score, std::string_view congratsText) {
    Write(notifyCongratsText, std::string(congratsText));
    Write(notifyScoreText, std::to_string(score));
    Fire(noticeAnimator, kShowNotice);
}

void SerieScoreUI::HideCongrats() { Fire(noticeAnimator, kHideNotice); }

}  // namespace ruvo
