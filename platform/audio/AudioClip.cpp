// AudioClip: the recipe's checks, and the synthesis of its tones into samples.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace ruvo {

namespace {

constexpr double kTwoPi = 6.283185307179586;

bool AllFinite(const Tone& t) {
    for (float v : {t.at, t.seconds, t.startHz, t.endHz, t.volume, t.attack, t.release})
        if (!std::isfinite(v)) return false;
    return true;
}

// A number cast to Wave that matches no enumerator ends up at false. A new wave must be listed
// here as well, or its tones are dropped.
bool KnownWave(Tone::Wave wave) {
    switch (wave) {
        case Tone::Wave::Sine:
        case Tone::Wave::Square:
        case Tone::Wave::Triangle:
        case Tone::Wave::Saw:
        case Tone::Wave::Noise: return true;
    }
    return false;
}

std::optional<Tone> Kept(Tone t) {
    // This check comes first because max and clamp below only compare and cannot be relied on to
    // remove a NaN.
    if (!AllFinite(t) || !KnownWave(t.wave)) return std::nullopt;
    // An early start is moved, not trimmed: a 3 s tone at -1 plays its full 3 s from 0.
    t.at = std::max(t.at, 0.0f);
    if (t.at >= AudioClip::kMaxLength || !(t.seconds > 0.0f)) return std::nullopt;
    // A 2 s tone at 599.5 is cut to 0.5 s. The fades are clamped further down, after this cut, so
    // they fit the shortened tone.
    t.seconds = std::min(t.seconds, AudioClip::kMaxLength - t.at);
    t.startHz = std::clamp(t.startHz, 0.0f, AudioClip::kMaxHz);
    t.endHz = std::clamp(t.endHz, 0.0f, AudioClip::kMaxHz);
    t.volume = std::clamp(t.volume, 0.0f, 1.0f);
    t.attack = std::clamp(t.attack, 0.0f, t.seconds);
    t.release = std::clamp(t.release, 0.0f, t.seconds);
    return t;
}

std::size_t SampleAt(double seconds, int sampleRate) {
    // Rounding matters because 0.7 as a float lies just below 0.7: at 44100 Hz the product is
    // about 30869.9995, which truncation would turn into 30869 instead of 30870.
    return static_cast<std::size_t>(std::llround(seconds * static_cast<double>(sampleRate)));
}

// xorshift32: tiny, and the same numbers on every platform.
class NoiseSource {
public:
    // Zero is a fixed point of the shifts and xors, so a zero seed would repeat the same number
    // forever.
    explicit NoiseSource(std::uint32_t seed) : state_(seed != 0u ? seed : 1u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 4294967295, and the divisor is half of that maximum, so results
        // lie just above -1 up to 1.
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

// One cycle of each wave, `phase` in [0, 1); every wave but the square starts at 0.
double WaveAt(Tone::Wave wave, double phase) {
    switch (wave) {
        case Tone::Wave::Sine: return std::sin(kTwoPi * phase);
        case Tone::Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
        case Tone::Wave::Triangle:
            if (phase < 0.25) return 4.0 * phase;
            if (phase < 0.75) return 2.0 - 4.0 * phase;
            return 4.0 * phase - 4.0;
        // Rises to 1 at mid-cycle, then jumps to -1 and climbs back to 0: phase 0.25 gives 0.5 and
        // 0.75 gives -0.5.
        case Tone::Wave::Saw: return phase < 0.5 ? 2.0 * phase : 2.0 * phase - 2.0;
        case Tone::Wave::Noise: break;
    }
    return 0.0;
}

// The linear fades: 1 in the middle, ramping from 0 over `attack` and down to 0 over `release`.
double Envelope(const Tone& t, double into) {
    const double attack = static_cast<double>(t.attack), release = static_cast<double>(t.release);
    double level = 1.0;
    // The lower of the two ramps wins, so overlapping fades meet below 1: a 0.1 s tone with both
    // fades at 0.1 peaks at 0.5. A zero fade is skipped, which avoids dividing by zero.
    if (attack > 0.0) level = std::min(level, into / attack);
    if (release > 0.0) level = std::min(level, (static_cast<double>(t.seconds) - into) / release);
    return std::max(level, 0.0);
}

void AddTone(const Tone& t, std::uint32_t seed, int sampleRate, std::vector<float>& out) {
    const double rate = static_cast<double>(sampleRate);
    const double seconds = static_cast<double>(t.seconds);
    const double fromHz = static_cast<double>(t.startHz), toHz = static_cast<double>(t.endHz);
    const std::size_t first = std::min(SampleAt(static_cast<double>(t.at), sampleRate), out.size());
    // The end is added up in double here but in float for length_, so rounding could differ; the
    // limit keeps writes inside the buffer.
    const std::size_t end = std::min(SampleAt(static_cast<double>(t.at) + seconds, sampleRate), out.size());
    NoiseSource noise(seed);
    double noiseLevel = noise.Next();
    double phase = 0.0;
    for (std::size_t n = first; n < end; ++n) {
        const double into = static_cast<double>(n - first) / rate;
        const double wave = t.wave == Tone::Wave::Noise ? noiseLevel : WaveAt(t.wave, phase);
        out[n] += static_cast<float>(static_cast<double>(t.volume) * Envelope(t, into) * wave);

        const double hz = fromHz + (toHz - fromHz) * std::min(into / seconds, 1.0);
        // The phase is accumulated sample by sample, so the wave stays continuous while the pitch
        // glides.
        const double next = phase + hz / rate;
        // Doubling the phase makes each half cycle a whole number: 0.49 to 0.51 goes from 0 to 1,
        // and 0.99 to 1.01 from 1 to 2. The test needs `next` before it is wrapped. At 0 Hz the
        // level never changes.
        if (std::floor(2.0 * next) != std::floor(2.0 * phase)) noiseLevel = noise.Next();
        phase = next - std::floor(next);
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<Tone> recipe) : name_(std::move(name)) {
    float budget = kMaxToneSeconds;
    for (const Tone& tone : recipe) {
        const std::optional<Tone> kept = Kept(tone);
        // A tone over the budget is skipped without ending the loop. With 100 s left, a 200 s tone
        // is dropped but a 50 s tone after it is kept.
        if (!kept || kept->seconds > budget) continue;
        budget -= kept->seconds;
        tones_.push_back(*kept);
        length_ = std::max(length_, std::min(kept->at + kept->seconds, kMaxLength));
    }
}

std::vector<float> AudioClip::Render(int sampleRate) const {
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) return {};
    std::vector<float> samples(SampleAt(static_cast<double>(length_), sampleRate), 0.0f);
    // Each tone draws its noise from a seed of its own, so two noise tones never cancel.
    std::uint32_t seed = 0x2545F491u;
    for (const Tone& tone : tones_) {
        AddTone(tone, seed, sampleRate, samples);
        // The seed moves on for every kept tone, noise or not, and starts from the same constant
        // in each call, so repeated renders match. Unsigned overflow simply wraps.
        seed += 0x9E3779B9u;
    }
    // Clipping waits until all tones are summed, since a later tone may bring a peak back into
    // range: 0.8 + 0.6 - 0.5 is 0.9.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return samples;
}

}  // namespace ruvo
