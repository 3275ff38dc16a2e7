/*
 * Turns a match's elapsed time into a countdown: Init shows the full duration and subscribes, then
 * each clock event subtracts the elapsed seconds, stops at 0 and raises the hurry flag near the
 * end.
 */
#include "presentation/hud/TimerUI.h"

#include <algorithm>

#include "match/GameMatch.h"
#include "platform/NumberFormat.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace ruvo {

void TimerUI::ResetUI() {
    if (ui::Text* text = timeText.Get()) text->text.clear();
    shownSeconds_.reset();
}

void TimerUI::Init(GameMatch& match) {
    startTime = match.config().durationSec;
    ShowTime(startTime);
    SetInHurry(false);
    match.OnMatchDurationChanged.Subscribe(this, &TimerUI::Match_OnMatchDurationChanged);
    match.OnMatchDurationEnded.Subscribe(this, &TimerUI::Match_OnMatchDurationEnded);
}

void TimerUI::Match_OnMatchDurationChanged(float duration) {
    const float remaining = std::max(startTime - duration, 0.0f);
    ShowTime(remaining);
    // From a 60 s start, 55 s elapsed leaves 5 and sets the flag; the InHurry() check keeps later
    // ticks from setting it again.
    if (remaining <= kHurrySeconds && !InHurry()) SetInHurry(true);
}

void TimerUI::Match_OnMatchDurationEnded() { SetInHurry(false); }

void TimerUI::ShowTime(float seconds) {
    ui::Text* text = timeText.Get();
    if (!text) return;
    const double shown = TimeTextSeconds(seconds);
    // After ResetUI the optional is empty and equals no number, so the next call writes.
    if (shown == shownSeconds_) return;
    text->text = TimeText(seconds);
    shownSeconds_ = shown;
}

void TimerUI::SetInHurry(bool inHurry) {
    if (Animator* a = animator.Get()) a->SetBool(kInHurry, inHurry);
}

bool TimerUI::InHurry() const {
    const Animator* a = animator.Get();
    return a && a->GetBool(kInHurry);
}

}  // namespace ruvo
