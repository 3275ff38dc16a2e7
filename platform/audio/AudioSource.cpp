// AudioSource: the playback state of the main clip and the one-shots, moved on by the audio
// clock each frame, and the voices it reports.
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"

namespace ruvo {

void AudioSource::Refuse(const char* what) const {
    engine().log().Warning("audio: '{}': AudioSource {} refused", Name(), what);
}

// Setting the clip already held returns early, so it neither stops nor restarts what plays.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // The empty Playback releases the old clip and puts time() back to 0. A pause is left on, so
    // the next Play still has to lift it.
    main_ = Playback{};
    playing_ = false;
}

bool AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return Refuse("a non-finite volume"), false;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    return true;
}

bool AudioSource::SetOutputAudioMixerGroup(const AudioMixerGroup* group) {
    if (group) {
        // The pointer is looked up among the mixer's own groups before it is stored, and a refusal
        // keeps the old group.
        const auto groups = engine().audioMixer().FindMatchingGroups("");
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            return Refuse("a mixer group of another mixer"), false;
    }
    group_ = group;
    return true;
}

void AudioSource::Play() {
    if (!clip_) return Refuse("Play without a clip");
    const std::int64_t frame = engine().time().FrameCount();
    // Playback holds its own reference to the clip. Stamping the current frame makes Advance skip
    // this frame's step, whether Update runs before or after this call.
    main_ = Playback{clip_, 0.0, 1.0f, frame};
    playing_ = true;
    // Lifting a pause also wakes the one-shots, which need a fresh stamp too, or this frame's step
    // would move them on.
    if (std::exchange(paused_, false)) HoldAll();
}

void AudioSource::Stop() {
    main_ = Playback{};
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() {
    if (std::exchange(paused_, false)) HoldAll();
}

bool AudioSource::isPlaying() const { return playing_ && !paused_ && IsActiveAndEnabled() && IsAlive(); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return Refuse("PlayOneShot without a clip");
    if (!std::isfinite(volumeScale)) return Refuse("PlayOneShot with a non-finite volume scale");
    // One-shots are appended as they begin, so the front one is the oldest.
    if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(Playback{std::move(clip), 0.0, std::clamp(volumeScale, 0.0f, 1.0f),
                                 engine().time().FrameCount()});
}

void AudioSource::Start() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnEnable() {
    // Silent while disabled: what was playing picks up where it was, from this frame on.
    HoldAll();
}

void AudioSource::HoldAll() {
    const std::int64_t frame = engine().time().FrameCount();
    main_.heldFrame = frame;
    for (Playback& p : oneShots_) p.heldFrame = frame;
}

void AudioSource::Update() {
    if (paused_) return;
    const Time& time = engine().time();
    // After a long stall the sound moves on by kMaxRealStep at most.
    const double step = std::min(time.RealDeltaTime(), Time::kMaxRealStep);
    const std::int64_t frame = time.FrameCount();
    if (playing_ && !Advance(main_, step, loop_, frame)) {
        main_.position = 0.0;
        playing_ = false;
    }
    // One-shots pass false for loop, so the source's loop setting does not touch them.
    std::erase_if(oneShots_, [&](Playback& p) { return !Advance(p, step, false, frame); });
}

bool AudioSource::Advance(Playback& p, double seconds, bool loop, std::int64_t frame) {
    if (!p.clip) return false;
    // The clip's end as the decimal its tones were written in, so a 0.1 s clip ends after six
    // frames of 1/60 s rather than seven.
    const double end = Time::ToSeconds(p.clip->length());
    // A zero or NaN length ends the playback here, before the division below; this holds even in a
    // held frame.
    if (!(end > 0.0)) return false;
    if (p.heldFrame == frame) return true;
    p.position += seconds;
    // The tolerance counts a position a rounding error short of the end as having reached it.
    if (p.position + Time::kTolerance < end) return true;
    if (!loop) return false;
    // Whole turns are taken off and the overshoot kept: with an end of 0.5 s, 1.2 s becomes 0.2 s.
    // A position just under the end would come out slightly negative, hence the max.
    p.position = std::max(0.0, p.position - end * std::floor((p.position + Time::kTolerance) / end));
    return true;
}

Voice AudioSource::VoiceOf(const Playback& p, bool loopIt, float groupGain) const {
    return Voice{p.clip.get(), p.position, mute_ ? 0.0f : volume_ * p.scale * groupGain, loopIt};
}

void AudioSource::CollectVoices(std::vector<Voice>& out) const {
    if (!IsActiveAndEnabled() || !IsAlive() || paused_) return;
    // The gain is looked up once, so the source's voices in this list share it.
    const float groupGain = engine().audioMixer().Gain(group_);
    if (playing_) out.push_back(VoiceOf(main_, loop_, groupGain));
    for (const Playback& p : oneShots_) out.push_back(VoiceOf(p, false, groupGain));
}

std::vector<Voice> AudibleVoices(const Engine& engine) {
    std::vector<Voice> voices;
    for (const AudioSource* source : engine.FindObjectsOfType<AudioSource>()) source->CollectVoices(voices);
    return voices;
}

}  // namespace ruvo
