// ScubaAudioController: Scuba's sounds — a chime for each item, a thud when an enemy stings
// Ruvo and a crackle when the electric jellyfish does. Each plays at its factor of the theme's
// volume.
#pragma once

#include <string_view>

#include "presentation/audio/AudioController.h"

namespace ruvo {

class ScubaAudioController : public AudioController {
public:
    static constexpr const char* kElectroTag = "ElectroJellyfish";

    /// Set with the scene.
    SoundEffect gainSfx;
    SoundEffect hitSfx;
    SoundEffect electroHitSfx;

    void PlayHitSfx(std::string_view enemyTag) override {
        PlayClipOnce(enemyTag == kElectroTag ? electroHitSfx : hitSfx);
    }
    void PlayGainSfx() override { PlayClipOnce(gainSfx); }
};

}  // namespace ruvo
