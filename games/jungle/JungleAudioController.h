// JungleAudioController: Jungle's sounds — a chime for each fruit, a thud when an enemy hits Ruvo.
#pragma once

#include <string_view>

#include "presentation/audio/AudioController.h"

namespace ruvo {

class JungleAudioController : public AudioController {
public:
    /// Set with the scene, each with its volume against the theme.
    SoundEffect gainSfx;
    SoundEffect negativeSfx;

    void PlayGainSfx() override { PlayClipOnce(gainSfx); }
    void PlayHitSfx(std::string_view /*enemyTag*/) override { PlayClipOnce(negativeSfx); }
};

}  // namespace ruvo
