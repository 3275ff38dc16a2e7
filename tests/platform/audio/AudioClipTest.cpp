// Synthesised clips: length from the recipe, the recipe's checks, the rendered samples (count,
// silence, bounds, envelope, pitch) and refused rates.
#include "platform/audio/AudioClip.h"
#include "tests/support/BadNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace ruvo::testing {
namespace {

using Wave = Tone::Wave;
constexpr int kRate = 48000;

// Start and end pitch are equal, so the tone is steady. Attack and release keep the defaults of
// Tone; tests about glides or fades change the fields afterwards.
Tone Note(Wave wave, float at, float seconds, float hz = 440.0f, float volume = 0.5f) {
    Tone t;
    t.wave = wave;
    t.at = at;
    t.seconds = seconds;
    t.startHz = t.endHz = hz;
    t.volume = volume;
    return t;
}

// Rounds, because a product that lands just below a whole number would otherwise be cut to the
// sample before.
std::size_t Index(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

// Covers from up to but not including to, and gives 0 for an empty range. The caller must keep to
// within the size of the samples.
float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// Zero counts as positive, so going from negative through an exact 0 to positive is one crossing
// and not two. The loop starts at from + 1 because each sample is compared with the one before it.
int ZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++crossings;
    return crossings;
}

TEST(AudioClip, LengthIsTheLatestEndOfAnyTone) {
    struct Case {
        const char* what;
        std::vector<Tone> recipe;
        float length;
    };
    // A tone ends at its start plus its seconds, and the latest end wins: in the third row 0.1 +
    // 0.2 = 0.3 loses to 0.8. A negative start is moved to 0 and the tone keeps its full 0.3 s.
    const std::vector<Case> cases = {
        {"no tones", {}, 0.0f},
        {"one tone starting late", {Note(Wave::Sine, 0.2f, 0.3f)}, 0.5f},
        {"the longer of two overlapping", {Note(Wave::Sine, 0.0f, 0.8f), Note(Wave::Square, 0.1f, 0.2f)}, 0.8f},
        {"a later short tone", {Note(Wave::Sine, 0.0f, 0.8f), Note(Wave::Saw, 1.0f, 0.25f)}, 1.25f},
        {"a negative start counts from 0", {Note(Wave::Sine, -1.0f, 0.3f)}, 0.3f},
        {"cut at the longest clip", {Note(Wave::Sine, 590.0f, 100.0f)}, AudioClip::kMaxLength},
    };
    for (const Case& c : cases) {
        const AudioClip clip("c", c.recipe);
        EXPECT_FLOAT_EQ(clip.length(), c.length) << c.what;
        EXPECT_EQ(clip.name(), "c");
    }
}

TEST(AudioClip, TonesWithBadNumbersAreDropped) {
    // These tones are valid except for one field each, so that field alone must cause the drop.
    Tone unknownWave = Note(Wave::Sine, 0.0f, 1.0f);
    unknownWave.wave = static_cast<Wave>(99);
    Tone nanVolume = Note(Wave::Sine, 0.0f, 1.0f);
    nanVolume.volume = kNaN;
    Tone infGlide = Note(Wave::Sine, 0.0f, 1.0f);
    infGlide.endHz = kInf;
    Tone nanRelease = Note(Wave::Sine, 0.0f, 1.0f);
    nanRelease.release = kNaN;
    // A start of minus infinity is dropped, although a finite negative start is only clamped. A
    // tone that starts exactly at the longest length is dropped too, as no room is left for it.
    const std::vector<Tone> bad = {
        Note(Wave::Sine, kNaN, 1.0f),  Note(Wave::Sine, 0.0f, kInf),   Note(Wave::Sine, 0.0f, -1.0f),
        Note(Wave::Sine, 0.0f, 0.0f),  Note(Wave::Sine, -kInf, 1.0f), Note(Wave::Sine, AudioClip::kMaxLength, 1.0f),
        unknownWave,                   nanVolume,                      infGlide,
        nanRelease,
    };
    for (const Tone& tone : bad) {
        // The square tone follows the bad one to show that only the bad tone goes. The length of
        // 0.1 s shows that a dropped tone does not count towards it either.
        const AudioClip clip("bad", {tone, Note(Wave::Square, 0.0f, 0.1f)});
        ASSERT_EQ(clip.recipe().size(), 1u) << "only the sound tone is kept";
        EXPECT_EQ(clip.recipe()[0].wave, Wave::Square);
        EXPECT_FLOAT_EQ(clip.length(), 0.1f);
    }
}

TEST(AudioClip, OutOfRangeNumbersAreClamped) {
    // Finite numbers out of range are repaired and the tone is kept, unlike NaN and infinity. Here
    // the start, both pitches, the volume and both fades are all out of range at once.
    Tone t = Note(Wave::Sine, -2.0f, 0.5f, -100.0f, 3.0f);
    t.endHz = 1e9f;
    t.attack = 10.0f;
    t.release = -1.0f;
    const AudioClip clip("clamped", {t});
    ASSERT_EQ(clip.recipe().size(), 1u);
    const Tone& kept = clip.recipe()[0];
    EXPECT_EQ(kept.at, 0.0f);
    EXPECT_EQ(kept.startHz, 0.0f);
    EXPECT_EQ(kept.endHz, AudioClip::kMaxHz);
    EXPECT_EQ(kept.volume, 1.0f);
    EXPECT_EQ(kept.attack, 0.5f) << "a fade is at most the tone";
    EXPECT_EQ(kept.release, 0.0f);

    // The lower bound of the volume needs a clip of its own, since the tone above already uses the
    // field for the upper one.
    Tone quiet = t;
    quiet.volume = -1.0f;
    EXPECT_EQ(AudioClip("quiet", {quiet}).recipe()[0].volume, 0.0f);
}

TEST(AudioClip, TonesPastTheSoundingBudgetAreDropped) {
    // Ten tones of 200 s: the budget of 1200 s keeps six, so a recipe cannot ask for endless work.
    const std::vector<Tone> recipe(10, Note(Wave::Sine, 0.0f, 200.0f));
    // The budget adds up the seconds of the tones even where they overlap: 6 x 200 = 1200 fits and
    // a seventh does not. The clip still lasts 200 s, because all of them start at 0.
    const AudioClip clip("long", recipe);
    EXPECT_EQ(clip.recipe().size(), 6u);
    EXPECT_FLOAT_EQ(clip.length(), 200.0f);
}

TEST(AudioClip, RendersLengthTimesRateSamples) {
    // The second tone ends last, at 0.25 s. At 22050 Hz that is 5512.5 samples, which must round
    // up to 5513, so cutting off the fraction would fail.
    const AudioClip clip("blip", {Note(Wave::Square, 0.0f, 0.1f), Note(Wave::Sine, 0.05f, 0.2f)});
    for (int rate : {AudioClip::kMinSampleRate, 22050, 44100, 48000, AudioClip::kMaxSampleRate})
        EXPECT_EQ(clip.Render(rate).size(), static_cast<std::size_t>(std::llround(0.25 * rate))) << rate;
    EXPECT_TRUE(AudioClip("empty", {}).Render(kRate).empty());
}

TEST(AudioClip, RatesOutsideTheRangeRenderNothing) {
    const AudioClip clip("blip", {Note(Wave::Square, 0.0f, 0.1f)});
    // One below and one above the limits that the previous test accepts, and the extremes of int,
    // which must be refused before a sample count is worked out from them.
    for (int rate : {0, -48000, AudioClip::kMinSampleRate - 1, AudioClip::kMaxSampleRate + 1, INT_MAX, INT_MIN})
        EXPECT_TRUE(clip.Render(rate).empty()) << rate;
}

TEST(AudioClip, RenderingIsDeterministic) {
    // Noise is the wave that could differ between runs. Two noise tones, a repeated render and a
    // second clip with another name show that nothing carries over from one render and that the
    // name plays no part.
    const std::vector<Tone> recipe = {Note(Wave::Noise, 0.0f, 0.3f, 3000.0f), Note(Wave::Saw, 0.1f, 0.2f, 220.0f),
                                      Note(Wave::Noise, 0.2f, 0.3f, 8000.0f)};
    const AudioClip a("a", recipe), b("b", recipe);
    const std::vector<float> first = a.Render(kRate);
    EXPECT_EQ(first, a.Render(kRate));
    EXPECT_EQ(first, b.Render(kRate)) << "a clip's sound is its recipe, nothing else";
}

TEST(AudioClip, SilentWhereNoToneSounds) {
    const AudioClip clip("two", {Note(Wave::Square, 0.1f, 0.1f), Note(Wave::Noise, 0.4f, 0.1f)});
    const std::vector<float> s = clip.Render(kRate);
    // Has to stop the test if it fails, because the loops below index the samples without
    // checking.
    ASSERT_EQ(s.size(), Index(0.5));
    for (auto [from, to] : {std::pair{0.0, 0.1}, std::pair{0.2, 0.4}})
        for (std::size_t i = Index(from); i < Index(to); ++i) ASSERT_EQ(s[i], 0.0f) << i;
    // The noise tone gets a lower bound than the square one, which sits at its full volume of 0.5
    // for as long as no fade is acting.
    EXPECT_GT(Peak(s, Index(0.1), Index(0.2)), 0.4f);
    EXPECT_GT(Peak(s, Index(0.4), Index(0.5)), 0.1f);
}

TEST(AudioClip, EveryWaveStaysWithinItsVolume) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw, Wave::Noise}) {
        // A volume of 0.3 stays far from the clipping limit of 1, so clipping cannot hide a wave
        // that goes beyond its volume.
        const std::vector<float> s = AudioClip("w", {Note(wave, 0.0f, 0.5f, 330.0f, 0.3f)}).Render(kRate);
        const float peak = Peak(s, 0, s.size());
        EXPECT_LE(peak, 0.3f + 1e-6f) << static_cast<int>(wave);
        EXPECT_GT(peak, 0.25f) << static_cast<int>(wave) << ": the wave reaches its volume";
    }
}

TEST(AudioClip, LoudSumsAreHardClipped) {
    // Four equal square tones run in phase and sum to 4 and -4. The samples must stop at exactly 1
    // and -1, without scaling the whole clip down.
    std::vector<Tone> recipe(4, Note(Wave::Square, 0.0f, 0.2f, 100.0f, 1.0f));
    const std::vector<float> s = AudioClip("loud", recipe).Render(kRate);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 1.0f);
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), -1.0f);
}

TEST(AudioClip, NoiseVariesAroundZero) {
    const std::vector<float> s = AudioClip("hiss", {Note(Wave::Noise, 0.0f, 1.0f, 20000.0f, 1.0f)}).Render(kRate);
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v);
    EXPECT_NEAR(sum / static_cast<double>(s.size()), 0.0, 0.02);
    EXPECT_GT(ZeroCrossings(s, 0, s.size()), kRate / 4) << "white noise changes sign at about every other sample";
}

TEST(AudioClip, FadesRiseAndFallLinearly) {
    // A square wave has a constant magnitude, so the absolute value of any sample is the fade
    // level itself. With 0.4 s of tone the release starts at 0.3 s: at 0.35 s it is halfway, 0.5,
    // and at 0.025 s the attack is at a quarter.
    Tone t = Note(Wave::Square, 0.0f, 0.4f, 50.0f, 1.0f);
    t.attack = 0.1f;
    t.release = 0.1f;
    const std::vector<float> s = AudioClip("fades", {t}).Render(kRate);
    struct Case {
        double at;
        float level;
    };
    for (const Case& c : std::vector<Case>{{0.0, 0.0f}, {0.025, 0.25f}, {0.05, 0.5f}, {0.2, 1.0f}, {0.35, 0.5f}})
        EXPECT_NEAR(std::fabs(s[Index(c.at)]), c.level, 0.001f) << c.at;
    // The last sample lies one step before the end, where the release has about 1/4800 of the
    // level left.
    EXPECT_LT(std::fabs(s.back()), 0.001f);
}

TEST(AudioClip, PitchFollowsTheGlide) {
    // A sine crosses zero twice a cycle: a steady 440 Hz crosses 880 times a second; a glide from
    // 200 to 600 Hz averages 300 Hz over its first half and 500 Hz over its second.
    const std::vector<float> steady = AudioClip("a", {Note(Wave::Sine, 0.0f, 1.0f, 440.0f)}).Render(kRate);
    EXPECT_NEAR(ZeroCrossings(steady, 0, steady.size()), 880, 2);

    Tone glide = Note(Wave::Sine, 0.0f, 1.0f, 200.0f);
    glide.endHz = 600.0f;
    const std::vector<float> s = AudioClip("glide", {glide}).Render(kRate);
    // Half a second at an average of 300 Hz is 150 cycles, or 300 crossings. This needs the phase
    // summed up along the glide: multiplying the current pitch by the time would give 400 Hz x 0.5
    // s = 200 cycles, or 400 crossings.
    EXPECT_NEAR(ZeroCrossings(s, 0, Index(0.5)), 300, 3);
    EXPECT_NEAR(ZeroCrossings(s, Index(0.5), s.size()), 500, 3);
}

}  // namespace
}  // namespace ruvo::testing
