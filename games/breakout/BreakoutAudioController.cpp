/*
 * Picks one of two clips at random for a cheer or a groan, handing the pair to the base's
 * immediate or delayed player.
 */
#include "games/breakout/BreakoutAudioController.h"

#include <array>

namespace ruvo {

void BreakoutAudioController::PlayCheerSfx() {
    const std::array<const SoundEffect*, 2> cheers{&ouiSfx, &hihiSfx};
    PlayOneOf(cheers);
}

void BreakoutAudioController::PlayCheerSfx(float delay) { PlayOneOfAfter(delay, {ouiSfx, hihiSfx}); }

void BreakoutAudioController::PlayDisappointmentSfx(float delay) { PlayOneOfAfter(delay, {ftouSfx, peSfx}); }

}  // namespace ruvo
