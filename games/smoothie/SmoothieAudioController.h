// SmoothieAudioController: Smoothie's sounds — a chime for each fruit caught and a cheer for a
// big streak, each at its volume relative to the theme.
#pragma once

#include "presentation/audio/AudioController.h"

namespace ruvo {

class SmoothieAudioController : public AudioController {
public:
    /// Set with the scene; each volume 0..1.5 of the theme's (default 1).
    SoundEffect gainSfx;
    SoundEffect cheerSfx;

    void PlayGainSfx() override { PlayClipOnce(gainSfx); }
    void PlayCheerSfx() override { PlayClipOnce(cheerSfx); }
};

}  // namespace ruvo
