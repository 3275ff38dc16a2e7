// RugbyAudioController: Rugby's sounds — a chime and a cheer for a catch, a groan and a sigh
// of the crowd for a lost ball, a thud for a touch, the whistle at the start, two firework
// bangs and the crowd's chant.
#pragma once

#include <string_view>

#include "presentation/audio/AudioController.h"

namespace ruvo {

class RugbyAudioController : public AudioController {
public:
    /// Set with the scene.
    SoundEffect gainSfx;
    SoundEffect negativeSfx;
    SoundEffect ballLostSfx;
    SoundEffect startSfx;
    SoundEffect fireworkSfx;
    SoundEffect fireworkSfx2;
    SoundEffect crowdCheerGoalSfx;
    SoundEffect crowdHuuSfx;
    SoundEffect crowdOleOleSfx;

    void PlayGainSfx() override { PlayClipOnce(gainSfx); }
    void PlayHitSfx(std::string_view /*enemyTag*/) override { PlayClipOnce(negativeSfx); }
    void PlayBallLostSfx() { PlayClipOnce(ballLostSfx); }
    void PlayStartSfx() { PlayClipOnce(startSfx); }
    void PlayFireworkSfx() { PlayClipOnce(fireworkSfx); }
    void PlayFireworkSfx2() { PlayClipOnce(fireworkSfx2); }
    void PlayCrowdCheerGoal() { PlayClipOnce(crowdCheerGoalSfx); }
    void PlayCrowdHuu() { PlayClipOnce(crowdHuuSfx); }
    void PlayOleOle() { PlayClipOnce(crowdOleOleSfx); }
};

}  // namespace ruvo
