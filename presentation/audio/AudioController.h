// AudioController: the sound of a game scene — the looping match theme, short effects played
// once at a volume relative to the theme, and the mute of everything through the mixer's
// "Master" group, and effects that wait a moment of game time before they play. Each game derives <Game>AudioController, adds its clips and decides when each
// plays; the three slots below are the ones shared game code (training) plays through.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ruvo {

class AudioMixerGroup;
class AudioSource;

/// A clip and its volume relative to the theme's.
struct SoundEffect {
    static constexpr float kMaxVolumeDiffOfTheme = 1.5f;

    std::shared_ptr<const AudioClip> clip;
    /// From 0 to kMaxVolumeDiffOfTheme; 1 plays at the theme's volume.
    float volumeDiffOfTheme = 1.0f;
};

class AudioController : public Component {
public:
    /// The theme player, scene-set.
    Ref<AudioSource> themesAs;
    /// Played during a match, scene-set.
    std::shared_ptr<const AudioClip> matchTheme;

    virtual void PlayHitSfx(std::string_view /*enemyTag*/) {}
    virtual void PlayGainSfx() {}
    virtual void PlayCheerSfx() {}

    /// No music plays in the menu: the theme player is paused.
    void PlayMenuTheme();
    /// Pauses the theme player, then plays `matchTheme` on it in a loop.
    void PlayMatchTheme();
    void StopTheme();
    /// Plays `clip` once on a temporary source of its own (a child of this object, at the
    /// theme's current volume × `volumeDiffOfTheme`, through "Master"), which removes itself
    /// after the clip's length. Overlapping clips each get their own source. Refused (logged)
    /// while this object is inactive.
    void PlayClipOnce(const std::shared_ptr<const AudioClip>& clip, float volumeDiffOfTheme);
    void PlayClipOnce(const SoundEffect& effect) { PlayClipOnce(effect.clip, effect.volumeDiffOfTheme); }
    /// One of `effects`, each with probability 1/n, at its own factor.
    void PlayOneOf(std::span<const SoundEffect* const> effects);
    /// PlayOneOf(`effects`) after `seconds` of game time (0 plays now), the pick made when it
    /// plays; overlapping waits each play. A delay that is not a finite number of 0 or more is
    /// refused (logged).
    void PlayOneOfAfter(float seconds, std::vector<SoundEffect> effects);
    /// Drops the effects still waiting for their delay. A new match calls it: what is left of
    /// the last one (frozen by its end) has nothing to react to.
    void CancelPending();

    /// Mutes or unmutes everything: "MasterVolume" to -80 dB or 0 dB.
    void SetMuteOn(bool muteOn);
    /// Whether the mixer is silenced, which outlives the scene that muted it.
    bool IsMuted() const;

    static constexpr const char* kMasterGroup = "Master";
    static constexpr const char* kMasterVolume = "MasterVolume";

protected:
    void Awake() override;

private:
    static constexpr const char* kPendingSound = "PendingSound";

    const AudioMixerGroup* masterAudioGroup_ = nullptr;
};

}  // namespace ruvo
