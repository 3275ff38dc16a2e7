/*
 * Drives one theme player and spawns a short-lived source for each effect, both routed through the
 * mixer group that Awake looks up. Immediate, picked and delayed effects all end in PlayClipOnce,
 * which checks the clip, the object's activity and the volume. Delayed ones wait under one shared
 * invoke name, so CancelPending drops them together. Muting changes the mixer's volume parameter
 * and leaves the sources alone.
 */
#include "presentation/audio/AudioController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace ruvo {

void AudioController::Awake() {
    if (AudioSource* theme = themesAs.Get()) theme->SetLoop(true);
    const auto groups = engine().audioMixer().FindMatchingGroups(kMasterGroup);
    masterAudioGroup_ = groups.empty() ? nullptr : groups.front();
    if (AudioSource* theme = themesAs.Get()) theme->SetOutputAudioMixerGroup(masterAudioGroup_);
}

void AudioController::PlayMenuTheme() {
    if (AudioSource* theme = themesAs.Get()) theme->Pause();
}

void AudioController::PlayMatchTheme() {
    AudioSource* theme = themesAs.Get();
    if (!theme) return;
    theme->Pause();
    theme->SetLoop(true);
    theme->SetClip(matchTheme);
    theme->Play();
}

void AudioController::StopTheme() {
    if (AudioSource* theme = themesAs.Get()) theme->Stop();
}

void AudioController::PlayClipOnce(const std::shared_ptr<const AudioClip>& clip, float volumeDiffOfTheme) {
    if (!clip) return;
    // An inactive controller makes no sound.
    if (!gameObject().ActiveInHierarchy()) {
        engine().log().Warning("'{}' is inactive: clip '{}' not played", Name(), clip->name());
        return;
    }
    // NaN or infinity counts as 1, and other factors are held to 0 to 1.5: a factor of 2 over a
    // theme at 0.4 plays at 0.4 × 1.5 = 0.6. Without a theme player the base volume is 1.
    const float factor = std::isfinite(volumeDiffOfTheme)
                             ? std::clamp(volumeDiffOfTheme, 0.0f, SoundEffect::kMaxVolumeDiffOfTheme)
                             : 1.0f;
    const AudioSource* theme = themesAs.Get();
    GameObject& holder = engine().CreateObject(clip->name(), &transform());
    AudioSource& source = holder.AddComponent<AudioSource>();
    source.SetVolume((theme ? theme->volume() : 1.0f) * factor);
    source.SetOutputAudioMixerGroup(masterAudioGroup_);
    source.SetClip(clip);
    source.Play();
    // The temporary source goes once its clip has played out (game time, as any timed removal),
    // even if the controller is deactivated meanwhile.
    engine().DestroyAfter(holder, clip->length());
}

void AudioController::PlayOneOf(std::span<const SoundEffect* const> effects) {
    if (effects.empty()) return;
    const SoundEffect* chosen = effects[engine().random().Index(effects.size())];
    // A null entry can be picked; then nothing plays and the pick is not repeated.
    if (chosen) PlayClipOnce(*chosen);
}

void AudioController::PlayOneOfAfter(float seconds, std::vector<SoundEffect> effects) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        engine().log().Warning("'{}': a sound delay of {} s is refused", Name(), seconds);
        return;
    }
    // The closure owns the effects, so they outlast the caller during the wait; the pointers built
    // inside aim at that list and are used before the call returns.
    auto play = [this, effects = std::move(effects)] {
        std::vector<const SoundEffect*> choices;
        for (const SoundEffect& effect : effects) choices.push_back(&effect);
        PlayOneOf(choices);
    };
    // Runs without an Invoke, so CancelPending has no hold on it.
    if (seconds == 0.0f) {
        play();
        return;
    }
    Invoke(kPendingSound, seconds, std::move(play));
}

void AudioController::CancelPending() { CancelInvoke(kPendingSound); }

void AudioController::SetMuteOn(bool muteOn) {
    // 20·log10(gain) dB clamped to the mixer's range, for a gain of 0 or 1: -80 dB or 0 dB.
    engine().audioMixer().SetFloat(kMasterVolume, muteOn ? AudioMixer::kSilentDecibels : 0.0f);
}

bool AudioController::IsMuted() const {
    const std::optional<float> volume = engine().audioMixer().GetFloat(kMasterVolume);
    // A mixer that reports no value for the parameter counts as unmuted.
    return volume && *volume <= AudioMixer::kSilentDecibels;
}

}  // namespace ruvo
