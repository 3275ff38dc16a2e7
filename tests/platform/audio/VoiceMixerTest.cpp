// The voice mixer: voices read from their positions with their gains, looping and ending, the
// sum clipped; bad voices add nothing; the render cache stays within budget and never plays a
// freed clip's sound for a new clip at the same address.
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace ruvo::testing {
namespace {

// Hand-built Voice lists go through VoiceMixer::Mix, and the result is compared with what the
// clip's own Render gives at the same rate, mostly sample for sample. Each Mix resizes and
// overwrites out, so nothing carries over from one call to the next except the mixer's cache of
// rendered clips. The later tests watch that cache through CachedClips, IsCached and CachedBytes.
constexpr int kRate = 8000;

// A square wave without fades is at full level from the start, so a wrong offset or gain shows up
// even in short mixes. The default 0.5 s makes 4000 samples at kRate.
std::vector<Tone> Beep(float hz, float seconds = 0.5f, float volume = 0.5f) {
    Tone t;
    t.wave = Tone::Wave::Square;
    t.seconds = seconds;
    t.startHz = t.endHz = hz;
    t.volume = volume;
    t.attack = t.release = 0.0f;
    return {t};
}

// The order of the members matters: mixer is built from log, and rendered is made from beep.
struct VoiceMixerTest : ::testing::Test {
    std::vector<std::string> warnings;
    Log log;
    VoiceMixer mixer{log, kRate};
    std::vector<float> out;
    const AudioClip beep{"beep", Beep(100.0f)};
    const std::vector<float> rendered = beep.Render(kRate);

    VoiceMixerTest() {
        log.SetSink([this](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    }
    // The caller must keep from + count within the rendered samples, since nothing is checked
    // here.
    std::vector<float> Slice(std::size_t from, std::size_t count) const {
        return {rendered.begin() + static_cast<std::ptrdiff_t>(from),
                rendered.begin() + static_cast<std::ptrdiff_t>(from + count)};
    }
};

TEST_F(VoiceMixerTest, AVoicePlaysItsClipFromItsPosition) {
    mixer.Mix({Voice{&beep, 0.0, 1.0f, false}}, 800, out);
    EXPECT_EQ(out, Slice(0, 800));
    mixer.Mix({Voice{&beep, 0.25, 1.0f, false}}, 800, out);
    // 0.25 s at 8000 samples a second is sample 2000.
    EXPECT_EQ(out, Slice(2000, 800));
}

TEST_F(VoiceMixerTest, GainsScaleAndVoicesAdd) {
    mixer.Mix({Voice{&beep, 0.0, 0.5f, false}}, 400, out);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], 0.5f * rendered[i]);
    // Two voices may share one clip. Their gains add up to 1.5, which with the tone's volume of
    // 0.5 stays below the clipping limit.
    mixer.Mix({Voice{&beep, 0.0, 1.0f, false}, Voice{&beep, 0.0, 0.5f, false}}, 400, out);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], 1.5f * rendered[i]);
}

TEST_F(VoiceMixerTest, TheSumIsHardClipped) {
    mixer.Mix({Voice{&beep, 0.0, 8.0f, false}, Voice{&beep, 0.0, 8.0f, false}}, 400, out);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 1.0f);
    EXPECT_EQ(*std::min_element(out.begin(), out.end()), -1.0f);
}

TEST_F(VoiceMixerTest, ALoopingVoiceWrapsAndAnotherEnds) {
    const std::size_t near = rendered.size() - 100;
    // The position is turned into seconds and must come back to the same sample: 3900 / 8000 =
    // 0.4875 s. The mix then has 100 samples before the end and 200 after it.
    const double at = static_cast<double>(near) / kRate;
    mixer.Mix({Voice{&beep, at, 1.0f, true}}, 300, out);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 100), Slice(near, 100));
    EXPECT_EQ(std::vector<float>(out.begin() + 100, out.end()), Slice(0, 200));

    mixer.Mix({Voice{&beep, at, 1.0f, false}}, 300, out);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 100), Slice(near, 100));
    EXPECT_EQ(std::vector<float>(out.begin() + 100, out.end()), std::vector<float>(200, 0.0f));

    // 3.25 s is sample 26000. Six whole turns of 4000 take off 24000 and leave sample 2000.
    mixer.Mix({Voice{&beep, 3.25, 1.0f, true}}, 100, out);
    EXPECT_EQ(out, Slice(2000, 100)) << "a looping voice past its end reads its turn";
}

TEST_F(VoiceMixerTest, BadVoicesAddNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    const float finf = std::numeric_limits<float>::infinity();
    const AudioClip empty("empty", {});
    // Some of these are finite and still unusable: 1e308 s overflows once multiplied by the rate,
    // and 1.0 s lies past the end of a 0.5 s clip that does not loop. A negative position is not
    // wrapped, even for a looping voice.
    const std::vector<Voice> bad = {
        {nullptr, 0.0, 1.0f, false}, {&beep, nan, 1.0f, true},  {&beep, inf, 1.0f, true},  {&beep, -0.1, 1.0f, true},
        {&beep, 1e308, 1.0f, true},  {&beep, 1.0, 1.0f, false}, {&beep, 0.0, fnan, false}, {&beep, 0.0, finf, false},
        {&beep, 0.0, -1.0f, false},  {&beep, 0.0, 0.0f, false}, {&empty, 0.0, 1.0f, true},
    };
    for (const Voice& v : bad) {
        mixer.Mix({v}, 100, out);
        EXPECT_EQ(out, std::vector<float>(100, 0.0f)) << v.position << " " << v.gain;
    }
}

TEST_F(VoiceMixerTest, AMixIsAtMostOneSecond) {
    // The cap keeps a huge request from allocating a huge buffer. Even with no voices, out gets
    // its full length.
    mixer.Mix({}, 1'000'000'000, out);
    EXPECT_EQ(out.size(), static_cast<std::size_t>(kRate));
    mixer.Mix({}, 0, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(VoiceMixerTest, OnlyTheFirstVoicesOfALongListAreMixed) {
    // All the voices are alike, so the level of the sum tells how many were mixed. The tiny gain
    // keeps that sum from being clipped.
    const std::vector<Voice> many(VoiceMixer::kMaxVoices + 36, Voice{&beep, 0.0, 0.001f, false});
    mixer.Mix(many, 10, out);
    const std::size_t i = 1;  // a sample where the square is up
    EXPECT_NEAR(out[i], static_cast<float>(VoiceMixer::kMaxVoices) * 0.001f * rendered[i], 1e-6f);
}

TEST_F(VoiceMixerTest, AClipIsRenderedOnceAndKept) {
    // Five different positions in one clip still share a single render.
    for (int frame = 0; frame < 5; ++frame) mixer.Mix({Voice{&beep, 0.1 * frame, 1.0f, false}}, 100, out);
    EXPECT_EQ(mixer.CachedClips(), 1u);
    const AudioClip other("other", Beep(200.0f));
    mixer.Mix({Voice{&beep, 0.0, 1.0f, false}, Voice{&other, 0.0, 1.0f, false}}, 100, out);
    EXPECT_EQ(mixer.CachedClips(), 2u);
}

TEST_F(VoiceMixerTest, ANewClipAtAFreedClipsAddressIsHeardAsItself) {
    // Building both clips in the same storage forces the second to have the first one's address,
    // so the mixer cannot take the address alone as a clip's identity. Such clips need their
    // destructors called by hand.
    alignas(AudioClip) unsigned char place[sizeof(AudioClip)];
    auto* first = new (place) AudioClip("first", Beep(100.0f));
    mixer.Mix({Voice{first, 0.0, 1.0f, false}}, 400, out);
    first->~AudioClip();
    // Pitch and volume both differ from the first clip, so samples left from it could not pass for
    // the new ones.
    auto* second = new (place) AudioClip("second", Beep(300.0f, 0.5f, 0.25f));
    mixer.Mix({Voice{second, 0.0, 1.0f, false}}, 400, out);
    const std::vector<float> expected = second->Render(kRate);
    EXPECT_EQ(out, std::vector<float>(expected.begin(), expected.begin() + 400));
    EXPECT_EQ(mixer.CachedClips(), 1u) << "the stale render is let go";
    second->~AudioClip();
}

TEST_F(VoiceMixerTest, TheCacheLetsTheLeastRecentlyMixedGo) {
    // Room for two half-second clips at 8 kHz (16 kB of samples each), not three.
    VoiceMixer small(log, kRate, 40'000);
    const AudioClip a("a", Beep(100.0f, 0.5f, 0.25f));
    const AudioClip b("b", Beep(200.0f, 0.5f, 0.25f));
    const AudioClip c("c", Beep(300.0f, 0.5f, 0.25f));
    small.Mix({Voice{&a, 0.0, 1.0f, false}}, 10, out);
    small.Mix({Voice{&b, 0.0, 1.0f, false}}, 10, out);
    // Mixing a again makes b the oldest in use. When c needs room, b goes, whereas dropping by
    // order of arrival would have removed a.
    small.Mix({Voice{&a, 0.0, 1.0f, false}}, 10, out);
    small.Mix({Voice{&c, 0.0, 1.0f, false}}, 10, out);
    EXPECT_TRUE(small.IsCached(a));
    EXPECT_FALSE(small.IsCached(b)) << "b was mixed least recently";
    EXPECT_TRUE(small.IsCached(c));
    EXPECT_LE(small.CachedBytes(), 40'000u);
    EXPECT_TRUE(warnings.empty());

    // Three at once do not fit: the last of the mix is skipped, not one already in use.
    small.Mix({Voice{&a, 0.0, 1.0f, false}, Voice{&c, 0.0, 1.0f, false}, Voice{&b, 0.0, 1.0f, false}}, 10, out);
    EXPECT_LE(small.CachedBytes(), 40'000u);
    const std::vector<float> sa = a.Render(kRate), sc = c.Render(kRate);
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], sa[i] + sc[i]) << i;
}

TEST_F(VoiceMixerTest, AClipLargerThanTheWholeCacheIsSilentWithOneWarning) {
    // The clip needs 4000 samples of 4 bytes, 16000 in all, so no amount of clearing makes it fit.
    VoiceMixer small(log, kRate, 10'000);
    for (int frame = 0; frame < 3; ++frame) {
        small.Mix({Voice{&beep, 0.0, 1.0f, false}}, 100, out);
        EXPECT_EQ(out, std::vector<float>(100, 0.0f));
    }
    EXPECT_EQ(small.CachedClips(), 0u);
    // Three mixes met the same clip, but the warning is given once and not per frame.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(VoiceMixerTest, ARateNoClipRendersAtIsSilent) {
    VoiceMixer odd(log, 100);
    odd.Mix({Voice{&beep, 0.0, 1.0f, false}}, 50, out);
    EXPECT_EQ(out, std::vector<float>(50, 0.0f));
    VoiceMixer negative(log, -48000);
    negative.Mix({Voice{&beep, 0.0, 1.0f, false}}, 50, out);
    // A mix is at most one second long, and at a negative rate that leaves no samples. The 50 from
    // the mix before must be gone too.
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace ruvo::testing
