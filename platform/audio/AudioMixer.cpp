/*
 * Turns a group's volume, stored in decibels under a parameter name, into the linear factor a
 * source plays at. A group holds only that name, so a value set through SetFloat shows in the next
 * Gain call. Parameters are created in the constructor, and SetFloat adds none.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace ruvo {

AudioMixer::AudioMixer() {
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", "MasterVolume"));
    parameters_.emplace("MasterVolume", 0.0f);
}

std::vector<const AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view path) const {
    std::vector<const AudioMixerGroup*> found;
    for (const auto& group : groups_)
        if (group->Name().starts_with(path)) found.push_back(group.get());
    return found;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || !std::isfinite(decibels)) return false;
    it->second = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

float AudioMixer::Gain(const AudioMixerGroup* group) const {
    if (!group) return 1.0f;
    const float decibels = GetFloat(group->VolumeParameter()).value_or(0.0f);
    if (decibels <= kSilentDecibels) return 0.0f;
    // Every 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1.
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace ruvo
