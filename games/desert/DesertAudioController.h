// DesertAudioController: Desert's sounds — a chime for each item, a thud when an enemy hits
// Ruvo, and a cheer for a long series.
#pragma once

#include <string_view>

#include "presentation/audio/AudioController.h"

namespace ruvo {

class DesertAudioController : public AudioController {
public:
    /// Set with the scene.
    SoundEffect gainSfx;
    SoundEffect hitSfx;
    SoundEffect cheerSfx;

    void PlayHitSfx(std::string_view /*enemyTag*/) override { PlayClipOnce(hitSfx); }
    void PlayGainSfx() override { PlayClipOnce(gainSfx); }
    void PlayCheerSfx() override { PlayClipOnce(cheerSfx); }
};

}  // namespace ruvo
