/*
 * Draws one cry from three for a hit, whichever enemy caused it.
 */
#include "games/surf/SurfAudioController.h"

#include <array>

namespace ruvo {

void SurfAudioController::PlayHitSfx(std::string_view /*enemyTag*/) {
    const std::array<const SoundEffect*, 3> cries{&hitSfx, &opaSfx, &opaReSfx};
    PlayOneOf(cries);
}

}  // namespace ruvo
