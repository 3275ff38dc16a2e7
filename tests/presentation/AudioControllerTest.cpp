/*
 * Checks the sound of a match: the looping theme on one lasting source, and effects that each get
 * a temporary source under the controller which goes away after its clip. Every test builds a new
 * ScreensFixture, runs one frame, calls the controller and then steps game time with Frames. The
 * results are read from the engine, as the sources or voices that exist at that moment. Delayed
 * effects wait in game time and can be cancelled together, and muting works on the master rather
 * than on the sources.
 */
#include <gtest/gtest.h>

#include "tests/presentation/ScreensFixture.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Every source but the theme's counts as temporary. The tests rely on the order being the order of
// playing: they index the result and take its last entry as the newest.
std::vector<AudioSource*> Temporaries(ScreensFixture& f) {
    std::vector<AudioSource*> found;
    for (AudioSource* s : f.engine.FindObjectsOfType<AudioSource>())
        if (s != &f.theme) found.push_back(s);
    return found;
}

TEST(AudioController, ThemePlaysInALoopDuringASetAndStopsBetweenSets) {
    ScreensFixture f;
    f.Frames(1, 0.1);
    // The menu call leaves the theme's source silent; the match call is what starts it.
    f.audio.PlayMenuTheme();
    EXPECT_FALSE(f.theme.isPlaying());
    f.audio.PlayMatchTheme();
    EXPECT_TRUE(f.theme.isPlaying());
    EXPECT_TRUE(f.theme.loop());
    EXPECT_EQ(f.theme.clip(), f.audio.matchTheme);
    EXPECT_EQ(f.theme.outputAudioMixerGroup(), f.engine.audioMixer().FindMatchingGroups("Master").front());
    f.Frames(60, 0.1);  // past the clip's 4 s: it loops
    EXPECT_TRUE(f.theme.isPlaying());
    f.audio.StopTheme();
    EXPECT_FALSE(f.theme.isPlaying());
}

// The volume is the theme's own times the effect's factor: 0.8 × 0.5 = 0.4 and 0.8 × 1.5 = 1.2,
// which the source caps at 1.
TEST(AudioController, EachClipPlaysOnceOnItsOwnSourceThatGoesAfterTheClip) {
    ScreensFixture f;
    f.Frames(1, 0.1);
    f.theme.SetVolume(0.8f);
    f.audio.PlayClipOnce(ToneClip("gain", 0.5f), 0.5f);
    f.audio.PlayClipOnce({ToneClip("hit", 1.0f), 1.5f});
    f.audio.PlayClipOnce({ToneClip("loud", 1.0f), 9.0f});  // factors stop at 1.5
    auto playing = Temporaries(f);
    ASSERT_EQ(playing.size(), 3u);
    EXPECT_FLOAT_EQ(playing[0]->volume(), 0.4f);
    EXPECT_FLOAT_EQ(playing[1]->volume(), 1.0f);  // 1.2, clamped by the source
    EXPECT_TRUE(playing[0]->isPlaying());
    EXPECT_TRUE(playing[1]->isPlaying());
    EXPECT_EQ(playing[0]->transform().Parent(), &f.audio.transform());

    f.Frames(6, 0.1);  // 0.6 s: the short one has gone, the long ones play on
    EXPECT_EQ(Temporaries(f).size(), 2u);
    // Now 1.1 s in, past the two clips of 1 s.
    f.Frames(5, 0.1);
    EXPECT_TRUE(Temporaries(f).empty());
}

// A refused effect gives one warning and no child object. The controller is then shown again for a
// second, so an effect merely held back until then would be noticed.
TEST(AudioController, AnInactiveControllerPlaysNothingAndLeavesNoSourceBehind) {
    ScreensFixture f;
    std::vector<std::string> warnings;
    f.engine.log().SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    f.Frames(1, 0.1);
    f.audio.gameObject().SetActive(false);
    f.audio.PlayClipOnce(ToneClip("gain", 0.2f), 1.0f);
    EXPECT_EQ(f.audio.transform().ChildCount(), 0u);
    EXPECT_EQ(warnings.size(), 1u);
    f.audio.gameObject().SetActive(true);
    f.Frames(10, 0.1);
    EXPECT_TRUE(Temporaries(f).empty());
    EXPECT_EQ(f.audio.transform().ChildCount(), 0u);
}

// The clean-up may not depend on the controller being active: it is hidden right after the start,
// and 0.6 s later the source of the 0.5 s clip must be gone.
TEST(AudioController, ASourceGoesAfterItsClipEvenIfTheControllerWasHiddenMeanwhile) {
    ScreensFixture f;
    f.Frames(1, 0.1);
    f.audio.PlayClipOnce(ToneClip("gain", 0.5f), 1.0f);
    f.audio.gameObject().SetActive(false);
    f.Frames(6, 0.1);
    EXPECT_EQ(f.audio.transform().ChildCount(), 0u);
}

TEST(AudioController, MuteSilencesThemeAndEffectsThroughTheMaster) {
    ScreensFixture f;
    f.Frames(1, 0.1);
    f.audio.PlayMatchTheme();
    f.audio.SetMuteOn(true);
    f.audio.PlayClipOnce(ToneClip("gain", 0.5f), 1.0f);
    f.Frames(1, 0.1);
    for (const Voice& v : AudibleVoices(f.engine)) EXPECT_EQ(v.gain, 0.0f);
    // Muted voices go on playing at gain 0 and still count, the theme and the effect; were they
    // stopped, the loop above would pass with nothing to check.
    EXPECT_EQ(AudibleVoices(f.engine).size(), 2u);
    f.audio.SetMuteOn(false);
    f.Frames(1, 0.1);
    EXPECT_FLOAT_EQ(AudibleVoices(f.engine).front().gain, 1.0f);  // the theme, at its own volume
}

TEST(AudioController, RandomChoicePlaysOneOfTheClips) {
    ScreensFixture f;
    f.Frames(1, 0.1);
    SoundEffect a{ToneClip("a", 1.0f), 1.0f}, b{ToneClip("b", 1.0f), 1.0f};
    const SoundEffect* both[] = {&a, &b};
    int seenA = 0, seenB = 0;
    for (int i = 0; i < 40; ++i) {
        f.audio.PlayOneOf(both);
        // No frame runs inside the loop, so the sources pile up and the last one belongs to the
        // call just made.
        const std::string& name = Temporaries(f).back()->clip()->name();
        (name == "a" ? seenA : seenB)++;
    }
    // A fair choice gives 5 or fewer of one clip in 40 plays about once in a million runs, so the
    // bounds catch a choice stuck on one clip without failing by chance.
    EXPECT_GT(seenA, 5);
    EXPECT_GT(seenB, 5);
}

std::vector<std::string> PlayingNames(ScreensFixture& f) {
    std::vector<std::string> names;
    for (AudioSource* s : Temporaries(f)) names.push_back(s->clip()->name());
    return names;
}

// Steps are 0.1 s, so a wait of 0.25 s is still open after two frames and over after the third.
// The clips last 0.1 s and have gone again by the next check.
TEST(AudioControllerDelayed, EachWaitPlaysAfterItsGameTimeZeroPlaysNowAndCancelDropsAllWaiting) {
    ScreensFixture f;
    f.Frames(1, 0.1);
    const SoundEffect a{ToneClip("a", 0.1f), 1.0f}, b{ToneClip("b", 0.1f), 1.0f};
    f.audio.PlayOneOfAfter(0.25f, {a});
    f.audio.PlayOneOfAfter(0.25f, {b});
    f.Frames(2, 0.1);
    EXPECT_TRUE(Temporaries(f).empty()) << "nothing before 0.25 s";
    f.Frames(1, 0.1);
    EXPECT_EQ(PlayingNames(f), (std::vector<std::string>{"a", "b"})) << "overlapping waits each play";
    f.Frames(5, 0.1);
    ASSERT_TRUE(Temporaries(f).empty());

    f.audio.PlayOneOfAfter(0.2f, {a, b});
    f.audio.PlayOneOfAfter(0.5f, {b});
    f.audio.CancelPending();
    // A whole second, longer than both waits, so a wait that survived the cancel would have played
    // by now. The clips are short, but the check below comes too late to see one; the cancel
    // itself is what the later steps build on.
    f.Frames(10, 0.1);
    EXPECT_TRUE(Temporaries(f).empty()) << "both waits were dropped";

    f.audio.PlayOneOfAfter(0.0f, {b});
    // Checked without a frame in between, so a wait of 0 must play inside the call itself.
    EXPECT_EQ(PlayingNames(f), (std::vector<std::string>{"b"})) << "no wait at 0";
    // After two frames the 0.15 s wait is over, and the earlier b, 0.1 s long, has ended, which
    // leaves a alone.
    f.audio.PlayOneOfAfter(0.15f, {a});
    f.Frames(2, 0.1);
    EXPECT_EQ(PlayingNames(f), (std::vector<std::string>{"a"})) << "a cancel leaves later waits alone";
}

TEST(AudioControllerDelayed, ADelayThatIsNoNumberOfSecondsIsRefusedAndLogged) {
    ScreensFixture f;
    f.Frames(1, 0.1);
    std::vector<std::string> warnings;
    f.engine.log().SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    const SoundEffect a{ToneClip("a", 0.1f), 1.0f};
    // Each bad delay is logged once, hence 4 warnings, and none may be taken as 0, which would
    // play at once. The two seconds that follow show that none was queued either.
    for (const float bad : {-0.1f, kNaN, kInf, -kInf}) f.audio.PlayOneOfAfter(bad, {a});
    EXPECT_EQ(warnings.size(), 4u);
    f.Frames(20, 0.1);
    EXPECT_TRUE(Temporaries(f).empty());
}

}  // namespace
}  // namespace ruvo::testing
