// MemoryAudioController: Memory's sounds — a chime for a pair found and a soft knock for a wrong
// pair, each at its volume relative to the theme.
#pragma once

#include "presentation/audio/AudioController.h"

namespace ruvo {

class MemoryAudioController : public AudioController {
public:
    /// Set with the scene; each volume 0..1.5 of the theme's (default 1).
    SoundEffect gainSfx;
    SoundEffect negativeSfx;

    void PlayGainSfx() override { PlayClipOnce(gainSfx); }
    void PlayNegativeSfx() { PlayClipOnce(negativeSfx); }
};

}  // namespace ruvo
