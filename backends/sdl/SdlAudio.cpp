// SdlAudio: the device, and each frame's mix put on its queue within the queue's limit.
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ruvo {

namespace {

constexpr double kMinQueueSeconds = 0.05, kMaxQueueSeconds = 1.0;

// A NaN would pass through std::clamp unchanged and leave llround no usable value, so anything
// non-finite becomes the lower bound.
double Within(double seconds, double lo, double hi) {
    return std::isfinite(seconds) ? std::clamp(seconds, lo, hi) : lo;
}

std::size_t SamplesOf(double seconds, int sampleRate) {
    return static_cast<std::size_t>(std::llround(seconds * static_cast<double>(sampleRate)));
}

// SDL's device buffer: the largest power of two within 20 ms, so the device asks for less at a
// time than the queue holds.
Uint16 DeviceBuffer(int sampleRate) {
    // At 48000 Hz this doubles up to 512, since 1024 samples would last over 20 ms; at 8000 Hz it
    // stops at 128.
    Uint16 samples = 64;
    while (static_cast<int>(samples) * 2 * 50 <= sampleRate) samples = static_cast<Uint16>(samples * 2);
    return samples;
}

}  // namespace

// The members initialise in the order the class declares them, and each size builds on the one
// before: the defaults give 48000 Hz, a limit of 4800 samples and a lead of 1440, below the cap of
// 2400.
SdlAudio::SdlAudio(const Log& log, const AudioOptions& options)
    : log_(log),
      sampleRate_(std::clamp(options.sampleRate, AudioClip::kMinSampleRate, AudioClip::kMaxSampleRate)),
      maxQueued_(SamplesOf(Within(options.maxQueuedSeconds, kMinQueueSeconds, kMaxQueueSeconds), sampleRate_)),
      lead_(std::min(SamplesOf(Within(options.leadSeconds, 0.0, kMaxQueueSeconds), sampleRate_), maxQueued_ / 2)),
      mixer_(log, sampleRate_, options.cacheBytes) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Warning("sound is off: SDL's audio did not start: {}", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate_;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = DeviceBuffer(sampleRate_);
    wanted.callback = nullptr;  // fed through SDL_QueueAudio
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device takes, so the queue is always ours.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        log_.Warning("sound is off: no audio device opens: {}", SDL_GetError());
        // Undone here because the destructor returns early when device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; until this call nothing would drain the queue.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(const std::vector<Voice>& voices, double realSeconds) {
    if (device_ == 0) return;
    const bool sane = std::isfinite(realSeconds) && realSeconds > 0.0;
    const double seconds = sane ? std::min(realSeconds, kMaxQueueSeconds) : 0.0;
    // The fraction carries over so that sound keeps pace with time: at 48000 Hz, steps of 10.01 ms
    // are 480.48 samples each and give 480, 480, then 481.
    owed_ += seconds * static_cast<double>(sampleRate_);
    std::size_t count = static_cast<std::size_t>(owed_);
    owed_ -= static_cast<double>(count);
    if (count == 0) return;

    std::size_t queued = QueuedSamples();
    if (queued == 0 && lead_ > 0) {
        buffer_.assign(lead_, 0.0f);
        Queue(buffer_);
        queued = lead_;
    }
    // The test keeps the unsigned subtraction from wrapping. With a limit of 4800 and 4500 queued,
    // a frame of 800 is cut to 300; owed_ has already been charged for all 800, so the rest is not
    // made up later.
    count = std::min(count, maxQueued_ > queued ? maxQueued_ - queued : std::size_t{0});
    if (count == 0) return;
    mixer_.Mix(voices, count, buffer_);
    Queue(buffer_);
}

std::size_t SdlAudio::QueuedSamples() const {
    return device_ == 0 ? 0 : SDL_GetQueuedAudioSize(device_) / sizeof(float);
}

void SdlAudio::Queue(const std::vector<float>& samples) {
    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(float));
    // The exchange runs only after a failure, so the first one is logged and later ones stay
    // quiet.
    if (SDL_QueueAudio(device_, samples.data(), bytes) != 0 && !std::exchange(warnedQueue_, true))
        log_.Error("queueing sound failed: {}", SDL_GetError());
}

}  // namespace ruvo
