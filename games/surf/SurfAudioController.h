// SurfAudioController: Surf's sounds — a chime for each catch, and one of three cries, at
// random, when an enemy hits the surfer.
#pragma once

#include <string_view>

#include "presentation/audio/AudioController.h"

namespace ruvo {

class SurfAudioController : public AudioController {
public:
    /// Set with the scene.
    SoundEffect gainSfx;
    SoundEffect hitSfx;
    SoundEffect opaSfx;
    SoundEffect opaReSfx;

    void PlayGainSfx() override { PlayClipOnce(gainSfx); }
    /// One of hitSfx, opaSfx and opaReSfx, each with probability 1/3.
    void PlayHitSfx(std::string_view enemyTag) override;
};

}  // namespace ruvo
