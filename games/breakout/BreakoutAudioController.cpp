#include "games/breakout/BreakoutAudioController.h"

#include <array>
#include <cmath>

#include "platform/Engine.h"

namespace ruvo {

void BreakoutAudioController::PlayCheerSfx() {
    const std::array<const SoundEffect*, 2> cheers{&ouiSfx, &hihiSfx};
    PlayOneOf(cheers);
}

void BreakoutAudioController::PlayDisappointmentNow() {
    const std::array<const SoundEffect*, 2> groans{&ftouSfx, &peSfx};
    PlayOneOf(groans);
}

void BreakoutAudioController::PlayCheerSfx(float delay) { After(kCheer, delay, &BreakoutAudioController::PlayCheerSfx); }

void BreakoutAudioController::PlayDisappointmentSfx(float delay) {
    After(kDisappointment, delay, &BreakoutAudioController::PlayDisappointmentNow);
}

void BreakoutAudioController::CancelPending() {
    CancelInvoke(kCheer);
    CancelInvoke(kDisappointment);
}

void BreakoutAudioController::After(const char* name, float delay, void (BreakoutAudioController::*play)()) {
    if (!std::isfinite(delay) || delay < 0.0f) {
        engine().log().Warning("{}: a delay of {} s is refused", name, delay);
        return;
    }
    if (delay == 0.0f) {
        (this->*play)();
        return;
    }
    // The pick is made when the clip plays; overlapping waits each play their own clip.
    Invoke(name, delay, [this, play] { (this->*play)(); });
}

}  // namespace ruvo
