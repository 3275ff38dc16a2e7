// The engine's mixer: the Master group, its exposed volume in decibels and the gain it gives.
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo::testing {
namespace {

TEST(AudioMixer, MasterIsFoundByItsPath) {
    const AudioMixer mixer;
    // Stops the test when the group is not found, since the next line takes the first element.
    ASSERT_EQ(mixer.FindMatchingGroups("Master").size(), 1u);
    EXPECT_EQ(mixer.FindMatchingGroups("Master")[0]->VolumeParameter(), "MasterVolume");
    EXPECT_EQ(mixer.FindMatchingGroups("").size(), 1u);
    EXPECT_TRUE(mixer.FindMatchingGroups("Music").empty());
}

TEST(AudioMixer, RefusesUnknownParametersAndNonFiniteDecibels) {
    AudioMixer mixer;
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", -10.0f));
    EXPECT_FALSE(mixer.GetFloat("MusicVolume").has_value());
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(mixer.SetFloat("MasterVolume", bad));
    // The volume still reads its starting 0 dB after three refused calls. GetFloat returns an
    // optional, and an empty one would not equal 0.
    EXPECT_EQ(mixer.GetFloat("MasterVolume"), 0.0f);
}

TEST(AudioMixer, GainIsTheDecibelsAsAFactorAndSilenceAtMinus80) {
    AudioMixer mixer;
    const AudioMixerGroup* master = mixer.FindMatchingGroups("Master")[0];
    struct Case {
        float decibels, gain;
    };
    // The factor is 10^(dB/20), so -40 gives 0.01. At -80 that formula would still give 0.0001,
    // but from there down the gain is exactly 0; the row at -79.9 shows that the cut comes no
    // earlier.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-40.0f, 0.01f}, Case{-79.9f, 1.0116e-4f},
                          Case{-80.0f, 0.0f}, Case{-1e30f, 0.0f}}) {
        ASSERT_TRUE(mixer.SetFloat("MasterVolume", c.decibels));
        // The tolerance is a thousandth of the expected gain plus 1e-7, tight enough to tell 0
        // from 0.0001 at -80 dB.
        EXPECT_NEAR(mixer.Gain(master), c.gain, c.gain * 1e-3f + 1e-7f) << c.decibels;
    }
    // No group means no change in volume, not silence.
    EXPECT_EQ(mixer.Gain(nullptr), 1.0f);
}

}  // namespace
}  // namespace ruvo::testing
