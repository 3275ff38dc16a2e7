/*
 * Starts the fireworks burst, or does nothing when none is set.
 */
#include "games/rugby/RugbyUIHelper.h"

#include "platform/effects/ParticleSystem.h"

namespace ruvo {

void RugbyUIHelper::PlayFireworks() {
    if (ParticleSystem* burst = fireworks.Get()) burst->Play();
}

}  // namespace ruvo
