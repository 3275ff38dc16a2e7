// SdlAudio: plays the module's voices through SDL's default audio output. Each frame the app
// hands over the frame's voices and real step; they are mixed (VoiceMixer) for that long and
// queued on the device, which drains the queue as it plays.
//
// The queue is kept short: when it has run dry (at the start, or after a stall) a little
// silence goes ahead of the sound so the device never starves between frames, and when frames
// come faster than real time the part of a frame that would pass the queue's limit is dropped
// rather than letting the sound fall ever further behind the game.
//
// Without a device (no sound card, SDL's audio failing to start) it logs why once and stays
// silent; everything else goes on. Like the rest of the backend it belongs on one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VoiceMixer.h"

namespace ruvo {

struct AudioOptions {
    /// Samples per second of the mono float output.
    int sampleRate = 48000;
    /// Seconds of sound the queue may hold (what is queued plays this much behind the game).
    double maxQueuedSeconds = 0.1;
    /// Seconds of silence put ahead of the sound when the queue has run dry.
    double leadSeconds = 0.03;
    std::size_t cacheBytes = VoiceMixer::kDefaultCacheBytes;
};

class SdlAudio {
public:
    /// Opens the output device once. `log` must outlive the player. Options out of range are
    /// brought into it: a rate of 8 to 192 kHz, a queue of 0.05 to 1 s, a lead of at most half
    /// the queue.
    explicit SdlAudio(const Log& log, const AudioOptions& options = {});
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// A device is open and sound is queued to it.
    bool IsOpen() const { return device_ != 0; }
    /// Mixes `voices` for `realSeconds` (negative or non-finite counts as 0) and queues them;
    /// nothing without a device. The voices' clips are read during the call only.
    void Play(const std::vector<Voice>& voices, double realSeconds);
    /// Samples waiting in the device's queue.
    std::size_t QueuedSamples() const;
    /// The most samples the queue holds.
    std::size_t MaxQueuedSamples() const { return maxQueued_; }
    const VoiceMixer& Mixer() const { return mixer_; }

private:
    void Queue(const std::vector<float>& samples);

    const Log& log_;
    int sampleRate_;
    std::size_t maxQueued_;
    std::size_t lead_;
    VoiceMixer mixer_;
    std::uint32_t device_ = 0;  // SDL's id of the open device; 0 for none
    double owed_ = 0.0;         // the fraction of a sample each frame's step leaves over
    std::vector<float> buffer_;
    bool warnedQueue_ = false;
};

}  // namespace ruvo
