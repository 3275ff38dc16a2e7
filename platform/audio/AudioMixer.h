// AudioMixer: the module's mixer — named groups that sound sources are routed to, and exposed
// parameters in decibels that scale whole groups. It belongs to the engine, so its state (the
// mute of the "Master" group) survives scene loads like any audio asset would.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string volumeParameter)
        : name_(std::move(name)), volumeParameter_(std::move(volumeParameter)) {}
    const std::string& Name() const { return name_; }
    /// The exposed parameter holding this group's volume in decibels.
    const std::string& VolumeParameter() const { return volumeParameter_; }

private:
    std::string name_;
    std::string volumeParameter_;
};

class AudioMixer {
public:
    /// Decibels at or below this are silence.
    static constexpr float kSilentDecibels = -80.0f;

    /// A mixer with one group, "Master", whose volume is the exposed "MasterVolume" (0 dB).
    AudioMixer();

    /// Groups whose name starts with `path`, in creation order ("Master" finds the master).
    std::vector<const AudioMixerGroup*> FindMatchingGroups(std::string_view path) const;
    /// Sets an exposed parameter; refused (false) for an unknown name or a non-finite value.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

    /// The linear gain a source routed to `group` plays at (1 for no group): the group's
    /// decibels as a factor, 0 at or below kSilentDecibels.
    float Gain(const AudioMixerGroup* group) const;

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace ruvo
