// Melodies: notes on beats become tones in seconds, and a tempo that is no number makes no sound;
// a glide is one sliding tone.
#include "platform/audio/Melody.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace ruvo::testing {
namespace {

// Checks the tones that Melody and Glide build field by field, then wraps them in an AudioClip to
// check that the clip keeps them as its recipe and takes its length from the end of the last tone.
TEST(Melody, PutsEachNoteOnItsBeatsInSeconds) {
    // The tempo is in seconds per beat: beat 1.5 starts at 1.5 * 0.5 = 0.75 s and half a beat
    // lasts 0.25 s, so the clip ends at 1.0 s.
    const std::vector<Tone> tones = Melody({{440.0f, 0.0f, 1.0f}, {660.0f, 1.5f, 0.5f}}, 0.5f, Tone::Wave::Triangle, 0.3f);
    ASSERT_EQ(tones.size(), 2u);
    Tone second;
    second.wave = Tone::Wave::Triangle;
    second.at = 0.75f;
    second.seconds = 0.25f;
    second.startHz = second.endHz = 660.0f;
    second.volume = 0.3f;
    second.attack = kMelodyAttack;
    second.release = kMelodyRelease;
    EXPECT_EQ(tones[1], second);
    EXPECT_EQ(tones[0].at, 0.0f);
    EXPECT_EQ(tones[0].seconds, 0.5f);

    const AudioClip clip("tune", tones);
    EXPECT_EQ(clip.recipe(), tones);
    EXPECT_EQ(clip.length(), 1.0f);
}

TEST(Melody, ATempoThatIsNoNumberGivesAClipWithoutSound) {
    // Both values would spoil every start and length, so the notes are dropped altogether instead
    // of reaching the clip.
    for (const float tempo : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const AudioClip clip("tune", Melody({{440.0f, 1.0f, 1.0f}, {550.0f, 2.0f, 1.0f}}, tempo, Tone::Wave::Sine, 0.5f));
        EXPECT_TRUE(clip.recipe().empty()) << tempo;
        EXPECT_EQ(clip.length(), 0.0f);
    }
    EXPECT_TRUE(Melody({}, 0.5f, Tone::Wave::Sine, 0.5f).empty());
}

TEST(Glide, SlidesOneToneBetweenItsPitchesWithTheDefaultFades) {
    const Tone glide = Glide(Tone::Wave::Saw, 0.25f, 0.4f, 200.0f, 90.0f, 0.3f);
    Tone expected;
    expected.wave = Tone::Wave::Saw;
    expected.at = 0.25f;
    expected.seconds = 0.4f;
    expected.startHz = 200.0f;
    expected.endHz = 90.0f;
    expected.volume = 0.3f;
    EXPECT_EQ(glide, expected);  // the fades too: a Tone's own

    const AudioClip clip("fall", {glide});
    EXPECT_EQ(clip.recipe(), std::vector<Tone>{glide});
    // The start counts towards the length: 0.25 + 0.4 = 0.65 s.
    EXPECT_FLOAT_EQ(clip.length(), 0.65f);
}

}  // namespace
}  // namespace ruvo::testing
