// AudioSource: a component that plays clips — one main clip (Play, Stop, Pause, looping) and
// any number of overlapping one-shots. It makes no sound itself: each frame it advances its
// playback and answers which voices it plays (CollectVoices), and a backend mixes those.
//
// Playback runs on the audio clock, the real frame step (Time::RealDeltaTime, clamped to
// Time::kMaxRealStep), not game time: the theme keeps playing while the time scale is 0. A sound
// started (or resumed) during a frame sits at its start in that frame's voices, whatever the
// order of the components, so its first moments are never skipped. A source that is disabled,
// or whose object is inactive, is silent and keeps its place like a paused one; destroying it
// ends its sound.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace ruvo {

/// One sound a source plays now. `clip` is valid while the source that reported it holds it
/// (until the source changes or is destroyed): use it within the frame.
struct Voice {
    const AudioClip* clip;
    /// Seconds into the clip.
    double position;
    /// Linear: the source's volume × the one-shot's scale × its mixer group's gain; 0 when muted.
    float gain;
    bool loop;
};

class AudioSource : public Component {
public:
    /// A source keeps at most this many one-shots; a further one ends the oldest.
    static constexpr std::size_t kMaxOneShots = 16;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Changing the clip stops the main clip (one-shots play on).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    /// A looping main clip starts over at its end instead of stopping.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// 0..1; 1 by default.
    float volume() const { return volume_; }
    /// Clamps to 0..1; a non-finite volume is refused (returns false, logged).
    bool SetVolume(float volume);
    /// A muted source plays on, at gain 0.
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    /// The mixer group whose gain scales this source; nullptr (the default) is unscaled.
    const AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
    /// Refuses (false, logged) a group that is not one of this engine's mixer's.
    bool SetOutputAudioMixerGroup(const AudioMixerGroup* group);
    /// Plays the clip when the source starts (at the first frame after it is added), so a clip
    /// set right after AddComponent is heard.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Plays the main clip from its start and lifts a pause (refused, logged, without a clip).
    void Play();
    /// Ends the main clip and every one-shot; the position goes back to 0.
    void Stop();
    /// Holds the main clip and the one-shots where they are.
    void Pause();
    void UnPause();
    /// The main clip plays: started, not paused, not ended, and the source active and enabled.
    bool isPlaying() const;
    /// Position of the main clip, in seconds (0 when stopped).
    double time() const { return main_.position; }
    /// Plays `clip` once over whatever sounds; Play does not end it, Stop does. A null clip or
    /// non-finite scale is refused (logged); the scale is clamped to 0..1.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    /// Appends what this source plays now: the main clip first, then the one-shots in the order
    /// they began. Nothing while it is not active and enabled.
    void CollectVoices(std::vector<Voice>& out) const;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        float scale = 1.0f;
        // The frame in which it began or resumed sounding: that frame's step was not heard.
        std::int64_t heldFrame = 0;
    };

    void Refuse(const char* what) const;
    // Everything playing starts sounding again from this frame (its step is not heard).
    void HoldAll();
    // Moves `p` on by `seconds`; false once a non-looping clip has ended.
    static bool Advance(Playback& p, double seconds, bool loop, std::int64_t frame);
    Voice VoiceOf(const Playback& p, bool loopIt, float groupGain) const;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    const AudioMixerGroup* group_ = nullptr;
    bool playOnAwake_ = false;

    Playback main_;
    bool playing_ = false;  // the main clip was started and has not ended
    bool paused_ = false;
    std::vector<Playback> oneShots_;
};

/// The voices of every active, enabled source of `engine`, in creation order.
std::vector<Voice> AudibleVoices(const Engine& engine);

}  // namespace ruvo
