// VoiceMixer: the render cache and the sum of a frame's voices.
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ruvo {

VoiceMixer::VoiceMixer(const Log& log, int sampleRate, std::size_t cacheBytes)
    : log_(log), sampleRate_(sampleRate), budget_(cacheBytes) {}

void VoiceMixer::Mix(const std::vector<Voice>& voices, std::size_t count, std::vector<float>& out) {
    // The new number marks the cache entries this mix uses: Samples stamps them with it, and
    // MakeRoom spares those that carry it.
    ++mixes_;
    out.assign(std::min(count, static_cast<std::size_t>(std::max(sampleRate_, 0))), 0.0f);
    const double rate = static_cast<double>(sampleRate_);
    for (std::size_t i = 0; i < std::min(voices.size(), kMaxVoices); ++i) {
        const Voice& v = voices[i];
        // The negated comparisons also catch NaN, which fails every comparison.
        if (!v.clip || !(v.position >= 0.0) || !std::isfinite(v.position) || !(v.gain > 0.0f) || !std::isfinite(v.gain))
            continue;
        const std::vector<float>* samples = Samples(*v.clip);
        if (!samples || samples->empty()) continue;
        const double length = static_cast<double>(samples->size());
        double at = v.position * rate;
        // A huge finite position can still overflow once multiplied by the rate.
        if (!std::isfinite(at)) continue;
        if (at >= length) {
            if (!v.loop) continue;
            // In a looping clip of 1000 samples, 2500 becomes 500. The index below therefore
            // starts inside the samples.
            at = std::fmod(at, length);
        }
        std::size_t index = static_cast<std::size_t>(at);
        for (float& o : out) {
            if (index == samples->size()) {
                if (!v.loop) break;
                index = 0;
            }
            o += v.gain * (*samples)[index++];
        }
    }
    // Clamping waits until all voices are summed, so loud voices of opposite sign can still
    // cancel.
    for (float& o : out) o = std::clamp(o, -1.0f, 1.0f);
}

// The returned pointer lasts only until the next call, which may erase entries or grow the vector;
// Mix finishes with one voice before asking for another.
const std::vector<float>* VoiceMixer::Samples(const AudioClip& clip) {
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        if (cache_[i].clip != &clip) continue;
        if (cache_[i].recipe == clip.recipe()) {
            cache_[i].lastMix = mixes_;
            return &cache_[i].samples;
        }
        Forget(i);  // another clip now lives at that address
        break;
    }
    const bool renders = sampleRate_ >= AudioClip::kMinSampleRate && sampleRate_ <= AudioClip::kMaxSampleRate;
    // The size is worked out before rendering, so a clip over budget costs no render. At 48000 Hz,
    // 0.5 s is 24000 samples, or 96000 bytes with 4-byte floats, plus recipe and entry.
    const double sampleCount =
        renders ? std::round(static_cast<double>(clip.length()) * static_cast<double>(sampleRate_)) : 0.0;
    const double bytes = sampleCount * static_cast<double>(sizeof(float)) +
                         static_cast<double>(clip.recipe().size() * sizeof(Tone) + sizeof(Entry));
    // Compared as doubles, since a huge value must not reach the cast to size_t below.
    if (bytes > static_cast<double>(budget_)) {
        if (!std::exchange(warnedTooLarge_, true))
            log_.Warning("audio: clip '{}' needs {} bytes, more than the whole cache of {}: not played", clip.name(),
                         bytes, budget_);
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(bytes);
    if (!MakeRoom(size)) return nullptr;  // the clips of this very mix fill the cache
    cache_.push_back(Entry{&clip, clip.recipe(), clip.Render(sampleRate_), mixes_, size});
    cachedBytes_ += size;
    return &cache_.back().samples;
}

bool VoiceMixer::IsCached(const AudioClip& clip) const {
    return std::any_of(cache_.begin(), cache_.end(),
                       [&](const Entry& e) { return e.clip == &clip && e.recipe == clip.recipe(); });
}

bool VoiceMixer::MakeRoom(std::size_t incoming) {
    while (cachedBytes_ + incoming > budget_) {
        std::size_t oldest = cache_.size();
        for (std::size_t i = 0; i < cache_.size(); ++i)
            if (cache_[i].lastMix != mixes_ && (oldest == cache_.size() || cache_[i].lastMix < cache_[oldest].lastMix))
                oldest = i;
        if (oldest == cache_.size()) return false;
        Forget(oldest);
    }
    return true;
}

void VoiceMixer::Forget(std::size_t index) {
    // The bytes come off first, because after the erase this index names another entry or none.
    cachedBytes_ -= cache_[index].bytes;
    cache_.erase(cache_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace ruvo
