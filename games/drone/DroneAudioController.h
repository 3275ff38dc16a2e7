// DroneAudioController: the Drone's sounds — the zap of a popped balloon, at its volume
// relative to the theme.
#pragma once

#include "presentation/audio/AudioController.h"

namespace ruvo {

class DroneAudioController : public AudioController {
public:
    /// Set with the scene; volume 0..1.5 of the theme's (default 1).
    SoundEffect gainSfx;

    void PlayGainSfx() override { PlayClipOnce(gainSfx); }
};

}  // namespace ruvo
