// BreakoutAudioController: Breakout's sounds — a blip for each smashed brick followed by a cheer,
// a buzz for a lost ball followed by a groan, and a tick whenever the ball touches anything that
// is not a brick. Each clip plays at the theme's volume × its own factor (SoundEffect).
#pragma once

#include <string_view>

#include "presentation/audio/AudioController.h"

namespace ruvo {

class BreakoutAudioController : public AudioController {
public:
    /// Set with the scene.
    SoundEffect gainSfx;
    SoundEffect negativeSfx;
    SoundEffect wallHitSfx;
    SoundEffect ftouSfx;
    SoundEffect peSfx;
    SoundEffect ouiSfx;
    SoundEffect hihiSfx;

    /// A brick was smashed.
    void PlayGainSfx() override { PlayClipOnce(gainSfx); }
    /// The ball was lost: the negative clip (the tag is not read).
    void PlayHitSfx(std::string_view /*enemyTag*/) override { PlayClipOnce(negativeSfx); }
    void PlayHitSfx() { PlayClipOnce(negativeSfx); }
    void PlayWallHitSfx() { PlayClipOnce(wallHitSfx); }
    /// One of ouiSfx and hihiSfx, each with probability 1/2, now.
    void PlayCheerSfx() override;
    /// The same after `delay` seconds of game time, through PlayOneOfAfter (0 plays now; a
    /// delay that is not a finite number of 0 or more is refused, logged).
    void PlayCheerSfx(float delay);
    /// One of ftouSfx and peSfx, each with probability 1/2, after `delay` as PlayCheerSfx.
    void PlayDisappointmentSfx(float delay);
};

}  // namespace ruvo
