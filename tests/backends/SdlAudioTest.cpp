// The audio player under SDL's "dummy" driver (a device that plays into nothing, in real time):
// it opens, keeps its queue within the limit however fast frames come, takes any list of
// voices, and stays silent without failing when no device opens.
#include "backends/sdl/SdlAudio.h"

#include <cstdlib>
#include <limits>
#include <memory>

#include "platform/Engine.h"
#include "tests/backends/BackendFixture.h"

namespace ruvo::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Start and end pitch are equal, so the tone holds one note for half a second.
std::shared_ptr<const AudioClip> Chime(float hz) {
    Tone t;
    t.seconds = 0.5f;
    t.startHz = t.endHz = hz;
    return std::make_shared<const AudioClip>("chime", std::vector<Tone>{t});
}

class SdlAudioTest : public ::testing::Test {
protected:
    LogRecorder recorder;

    // Set before a test builds its player, since SDL reads the driver's name when audio starts.
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioTest, OpensOnTheDummyDriver) {
    SdlAudio audio(recorder.log);
    EXPECT_TRUE(audio.IsOpen());
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_EQ(audio.MaxQueuedSamples(), 4800u) << "0.1 s at 48 kHz";
}

TEST_F(SdlAudioTest, FramesFasterThanRealTimeNeverGrowTheQueuePastItsLimit) {
    SdlAudio audio(recorder.log);
    ASSERT_TRUE(audio.IsOpen());
    const auto clip = Chime(440.0f);
    // A voice holds a bare pointer, so the clip has to be kept alive here for as long as the voice
    // is played.
    const std::vector<Voice> voices = {Voice{clip.get(), 0.0, 1.0f, true}};
    // 600 frames are ten seconds of sound, offered far faster than the device plays it, so without
    // a limit the queue would keep growing.
    for (int frame = 0; frame < 600; ++frame) {
        audio.Play(voices, kFrame);
        ASSERT_LE(audio.QueuedSamples(), audio.MaxQueuedSamples()) << frame;
    }
    // A step that is huge, endless, not a number or negative must not get past the limit either.
    for (double step : {1e9, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), -1.0}) {
        audio.Play(voices, step);
        EXPECT_LE(audio.QueuedSamples(), audio.MaxQueuedSamples()) << step;
    }
    EXPECT_TRUE(recorder.lines.empty());
}

TEST_F(SdlAudioTest, AFirstFrameQueuesItsLeadAndItsStep) {
    // A lead of half a second: the dummy device, playing in real time, cannot drain it before
    // the queue is read back.
    AudioOptions options;
    // Raised to a full second so that the half-second lead and the frame fit below the limit.
    options.maxQueuedSeconds = 1.0;
    options.leadSeconds = 0.5;
    SdlAudio audio(recorder.log, options);
    ASSERT_TRUE(audio.IsOpen());
    audio.Play({}, kFrame);
    EXPECT_GT(audio.QueuedSamples(), 0u);
    // Half a second at 48 kHz is 24000 samples and one frame is 800. This is an upper bound
    // because the device may already have taken some.
    EXPECT_LE(audio.QueuedSamples(), 24000u + 800u);
}

TEST_F(SdlAudioTest, OptionsOutOfRangeAreBroughtIntoIt) {
    struct Case {
        AudioOptions options;
        std::size_t maxQueued;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The expected limits are rate times seconds: 8000 × 0.1 is 800 and 192000 × 0.1 is 19200.
    // Seconds that are not a number come out as 0.05, or 2400 samples, and 1e9 is cut to one
    // second, 48000.
    const std::vector<Case> cases = {
        {{0, 0.1, 0.03, VoiceMixer::kDefaultCacheBytes}, 800},           // 8 kHz
        {{1'000'000, 0.1, 0.03, VoiceMixer::kDefaultCacheBytes}, 19200},  // 192 kHz
        {{48000, nan, nan, VoiceMixer::kDefaultCacheBytes}, 2400},
        {{48000, 1e9, -1.0, VoiceMixer::kDefaultCacheBytes}, 48000},
    };
    for (const Case& c : cases) {
        SdlAudio audio(recorder.log, c.options);
        EXPECT_EQ(audio.MaxQueuedSamples(), c.maxQueued);
        audio.Play({}, kFrame);
        EXPECT_LE(audio.QueuedSamples(), audio.MaxQueuedSamples());
    }
}

TEST_F(SdlAudioTest, AClipFreedBetweenFramesIsNeverRead) {
    SdlAudio audio(recorder.log);
    ASSERT_TRUE(audio.IsOpen());
    auto first = Chime(440.0f);
    audio.Play({Voice{first.get(), 0.0, 1.0f, false}}, kFrame);
    // Frees the clip the player has just mixed. The next one may be placed at the same address, so
    // an address alone does not show that a clip is the same.
    first.reset();
    const auto second = Chime(660.0f);
    audio.Play({Voice{second.get(), 0.0, 1.0f, false}}, kFrame);
    EXPECT_TRUE(audio.Mixer().IsCached(*second));
    // A frame with no voices follows, while the player has met both the freed clip and the live
    // one.
    audio.Play({}, kFrame);
}

TEST_F(SdlAudioTest, PlaysWhatAnEngineSounds) {
    SdlAudio audio(recorder.log);
    ASSERT_TRUE(audio.IsOpen());
    Engine engine;
    AudioSource& source = engine.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(Chime(330.0f));
    source.SetLoop(true);
    source.Play();
    for (int frame = 0; frame < 120; ++frame) {
        // A new chime starts every third of a second and lasts half of one, so neighbouring chimes
        // overlap each other and the looping clip.
        if (frame % 20 == 0) source.PlayOneShot(Chime(880.0f));
        // The engine moves on first, so the voices collected next are those of the current frame.
        engine.Frame(kFrame);
        audio.Play(AudibleVoices(engine), kFrame);
        ASSERT_LE(audio.QueuedSamples(), audio.MaxQueuedSamples());
    }
    EXPECT_TRUE(recorder.lines.empty());
}

TEST(SdlAudioWithoutDevice, StaysSilentAndSaysWhyOnce) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogRecorder recorder;
    SdlAudio audio(recorder.log);
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(recorder.Count("sound is off"), 1);
    const auto clip = Chime(440.0f);
    audio.Play({Voice{clip.get(), 0.0, 1.0f, false}}, kFrame);
    // With no device nothing is queued, and the check after it shows that the clip was not even
    // prepared.
    EXPECT_EQ(audio.QueuedSamples(), 0u);
    EXPECT_EQ(audio.Mixer().CachedClips(), 0u);
    // Still one line after a call to Play: the reason is given when opening fails and is not
    // repeated by frames.
    EXPECT_EQ(recorder.lines.size(), 1u);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace ruvo::testing
