// VoiceMixer: turns a frame's voices into mono samples — each clip rendered once and kept, each
// voice read from its position with its gain, all summed and hard clipped. It knows no device:
// a backend queues what it mixes, a host may play it itself.
//
// Rendered clips are kept by clip address, and an entry counts only while the clip there still
// has the recipe it was rendered from, so a clip freed and another made at its address is never
// heard as the old one. The cache keeps within its byte budget by letting go of the clips
// least recently mixed; a clip that could not fit even in an empty cache is not played (one
// warning).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace ruvo {

class VoiceMixer {
public:
    /// Voices beyond this many in one list are not mixed (the list's order decides).
    static constexpr std::size_t kMaxVoices = 64;
    /// 128 MiB: a few minutes of sound at 48 kHz, or one clip of the longest length.
    static constexpr std::size_t kDefaultCacheBytes = std::size_t{128} << 20;

    /// Mixes at `sampleRate` (a rate no clip renders at gives silence). `log` must outlive it.
    VoiceMixer(const Log& log, int sampleRate, std::size_t cacheBytes = kDefaultCacheBytes);

    int sampleRate() const { return sampleRate_; }

    /// Replaces `out` with `count` samples (at most one second's worth) of `voices` from their
    /// positions. A voice without a clip, with a negative or non-finite position or a gain that
    /// is not a positive number adds nothing; a looping voice wraps, another ends with its clip.
    void Mix(const std::vector<Voice>& voices, std::size_t count, std::vector<float>& out);

    std::size_t CachedClips() const { return cache_.size(); }
    /// Whether the samples of `clip` (a live clip) are kept.
    bool IsCached(const AudioClip& clip) const;
    /// Bytes the kept clips take: their samples and recipes, and the entries themselves.
    std::size_t CachedBytes() const { return cachedBytes_; }

private:
    struct Entry {
        const AudioClip* clip;
        std::vector<Tone> recipe;
        std::vector<float> samples;
        std::uint64_t lastMix;
        std::size_t bytes;
    };

    // The samples of `clip`, rendered now if they are not kept; nullptr when it cannot be kept.
    const std::vector<float>* Samples(const AudioClip& clip);
    // Lets go of the least recently mixed entries not used in this mix until `incoming` more
    // bytes fit; false if they cannot.
    bool MakeRoom(std::size_t incoming);
    void Forget(std::size_t index);

    const Log& log_;
    int sampleRate_;
    std::size_t budget_;
    std::vector<Entry> cache_;
    std::size_t cachedBytes_ = 0;
    std::uint64_t mixes_ = 0;
    bool warnedTooLarge_ = false;
};

}  // namespace ruvo
