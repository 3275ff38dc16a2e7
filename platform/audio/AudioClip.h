// AudioClip: a sound made from a small recipe of tones instead of a file. A clip is a shared,
// immutable asset (held as std::shared_ptr<const AudioClip>); Render turns it into mono samples
// at whatever rate the player wants, the same samples every time.
#pragma once

#include <string>
#include <vector>

namespace ruvo {

/// One note of a recipe: a wave whose pitch glides linearly from startHz to endHz, shaped by a
/// linear fade in (attack) and out (release).
struct Tone {
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    Wave wave = Wave::Sine;
    /// Start, in seconds into the clip.
    float at = 0.0f;
    float seconds = 0.1f;
    /// Noise takes a new random level every half cycle, so its pitch sets how hissy it sounds.
    float startHz = 440.0f, endHz = 440.0f;
    /// 0..1.
    float volume = 0.5f;
    /// Seconds of the linear fade in and out, each at most the tone's length.
    float attack = 0.005f, release = 0.05f;

    bool operator==(const Tone&) const = default;
};

class AudioClip {
public:
    /// No clip is longer than this (seconds): a tone reaching past it is cut there.
    static constexpr float kMaxLength = 600.0f;
    /// The tones of a clip sound for this many seconds in total at most (later tones past the
    /// budget are dropped), so rendering a clip is bounded work.
    static constexpr float kMaxToneSeconds = 1200.0f;
    /// Pitches are clamped to 0..kMaxHz.
    static constexpr float kMaxHz = 20000.0f;
    static constexpr int kMinSampleRate = 8000, kMaxSampleRate = 192000;

    /// Keeps the sound tones of `recipe`: one with a non-finite number, an unknown wave, no
    /// length or a start at or past kMaxLength is dropped; a negative start, volume or pitch is
    /// clamped to 0, a volume above 1 to 1, the fades to the tone's length.
    AudioClip(std::string name, std::vector<Tone> recipe);

    const std::string& name() const { return name_; }
    /// Seconds: the latest end of any tone (0 without tones).
    float length() const { return length_; }
    /// The tones as kept, in recipe order.
    const std::vector<Tone>& recipe() const { return tones_; }

    /// Mono samples in -1..1: round(length × sampleRate) of them, the tones summed and hard
    /// clipped, silent where no tone sounds. Empty for a rate outside kMinSampleRate..kMaxSampleRate.
    std::vector<float> Render(int sampleRate) const;

private:
    std::string name_;
    std::vector<Tone> tones_;
    float length_ = 0.0f;
};

}  // namespace ruvo
