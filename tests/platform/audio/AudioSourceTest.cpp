// Audio sources: playing, pausing, stopping and looping on the real frame step; one-shots; the
// gain through the mixer; and which sources are heard at all.
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "tests/platform/Probe.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Each test drives an AudioSource inside a real Engine, with no audio output needed. It sets up
// clips and flags, steps the engine with Frames, and then reads back source.time() and the list of
// Voice values from AudibleVoices. Calls such as Play, Pause or Stop show in that list at once,
// while positions move only when a frame runs. Expected positions are therefore multiples of
// kFrame. The fixture's log sink gathers what the engine complains about, so a refused call is
// checked both by its lack of effect and by the number of warnings.
constexpr double kFrame = 1.0 / 60.0;

// The clip holds a single tone with only its length set, so it lasts exactly that long. Each call
// makes a separate clip object, so a test that needs the same clip twice has to keep the pointer.
std::shared_ptr<const AudioClip> ClipOf(float seconds, const std::string& name = "clip") {
    Tone tone;
    tone.seconds = seconds;
    return std::make_shared<const AudioClip>(name, std::vector<Tone>{tone});
}

// engine has to be declared before speaker and source: members are initialised in order of
// declaration, and both references point at things created through the engine.
struct AudioSourceTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> warnings;
    GameObject& speaker = engine.CreateObject("speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();

    AudioSourceTest() {
        engine.log().SetSink([this](LogLevel level, std::string_view line) {
            // Info lines are dropped so that the exact counts in the tests cover refusals alone.
            if (level != LogLevel::Info) warnings.emplace_back(line);
        });
    }
    void Frames(int n, double seconds = kFrame) {
        for (int i = 0; i < n; ++i) engine.Frame(seconds);
    }
    // Each call takes a new snapshot, so two calls with a frame between them can differ in length
    // and in what an index means.
    std::vector<Voice> Voices() const { return AudibleVoices(engine); }
    // at(0) throws if no group matches, which fails the test instead of reading past an empty
    // list.
    const AudioMixerGroup* Master() const { return engine.audioMixer().FindMatchingGroups("Master").at(0); }
};

TEST_F(AudioSourceTest, PlaysForItsLengthAt60FramesASecondThenStops) {
    struct Case {
        float seconds;
        int frames;
    };
    // 0.1f is slightly more than 0.1, while six frames add up to about 0.1. The source must allow
    // for such rounding at the end of a clip, or this case would run into a seventh frame.
    for (const Case& c : std::vector<Case>{{0.1f, 6}, {0.5f, 30}, {1.0f, 60}, {0.25f, 15}}) {
        source.SetClip(ClipOf(c.seconds));
        source.Play();
        // Stop one frame short, because a finished source reads time 0. For 0.5 s that is 29
        // frames, or about 0.4833 s, and the 30th frame ends it.
        Frames(c.frames - 1);
        EXPECT_TRUE(source.isPlaying()) << c.seconds;
        EXPECT_NEAR(source.time(), (c.frames - 1) * kFrame, 1e-9) << c.seconds;
        Frames(1);
        EXPECT_FALSE(source.isPlaying()) << c.seconds << " s ends in frame " << c.frames;
        EXPECT_EQ(source.time(), 0.0);
        EXPECT_TRUE(Voices().empty());
    }
}

TEST_F(AudioSourceTest, PlayWithoutAClipIsRefused) {
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(warnings.size(), 1u);
    // The frame shows that the refused Play was not merely put off until the next update.
    Frames(1);
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, PlayStartsOverFromTheBeginning) {
    source.SetClip(ClipOf(1.0f));
    source.Play();
    Frames(20);
    // Play on a source that is already playing rewinds at once, before any frame. The next frame
    // then reads 1/60 s and not 21/60 s.
    source.Play();
    EXPECT_EQ(source.time(), 0.0);
    Frames(1);
    EXPECT_NEAR(source.time(), kFrame, 1e-12);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAtItsEnd) {
    source.SetClip(ClipOf(0.5f));
    source.SetLoop(true);
    source.Play();
    Frames(40);
    EXPECT_TRUE(source.isPlaying());
    // The part beyond the end is carried into the next turn: 40 frames are 0.6667 s, so the clip
    // stands at 0.1667 s. Restarting from 0 at each wrap would lose time.
    EXPECT_NEAR(source.time(), 40 * kFrame - 0.5, 1e-9);
    Frames(20);
    // Sixty frames are 1.0 s, exactly two turns. A position left just under 0.5 would fail here,
    // so reaching the end has to count as wrapping even with rounding.
    EXPECT_NEAR(source.time(), 0.0, 1e-9) << "two whole turns";

    // Hours of a short loop stay within the clip.
    source.SetClip(ClipOf(0.3f));
    source.Play();
    for (int i = 0; i < 20000; ++i) {
        engine.Frame(kFrame);
        ASSERT_GE(source.time(), 0.0);
        // The double 0.3 is a hair below the clip's 0.3f, so a position in the gap between the two
        // counts as not wrapped.
        ASSERT_LT(source.time(), 0.3);
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    source.SetClip(ClipOf(1.0f));
    source.Play();
    // The one-shot is there to show that a pause holds the whole source and not just its main
    // clip.
    source.PlayOneShot(ClipOf(1.0f, "shot"));
    Frames(10);
    source.Pause();
    Frames(30);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 10 * kFrame, 1e-12);
    EXPECT_TRUE(Voices().empty()) << "a paused source sounds nothing, one-shots included";

    source.UnPause();
    // Both voices are back before any frame has run. Index 1 is the one-shot, since a source lists
    // its main clip first.
    ASSERT_EQ(Voices().size(), 2u);
    EXPECT_NEAR(Voices()[1].position, 10 * kFrame, 1e-12);
    Frames(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 11 * kFrame, 1e-12);
    EXPECT_NEAR(Voices()[1].position, 11 * kFrame, 1e-12);

    source.UnPause();  // not paused: nothing changes
    EXPECT_NEAR(source.time(), 11 * kFrame, 1e-12);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    source.SetClip(ClipOf(1.0f));
    source.Play();
    source.PlayOneShot(ClipOf(1.0f, "shot"));
    Frames(10);
    // Unlike Pause, Stop gives up the place: time returns to 0 and the one-shots are dropped, not
    // held.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapOutlivePlayAndEndOnTheirOwn) {
    const auto shot = ClipOf(0.5f, "shot");
    source.SetClip(ClipOf(2.0f, "theme"));
    source.PlayOneShot(shot);
    Frames(6);
    // The same clip can sound twice at once, each one-shot with its own position and scale. The
    // Play that follows must not cut either of them off.
    source.PlayOneShot(shot, 0.5f);
    source.Play();

    // The order is the main clip, then the one-shots from oldest to newest, even though the first
    // shot was started six frames before the main clip.
    std::vector<Voice> voices = Voices();
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_EQ(voices[0].clip, source.clip().get()) << "the main clip first";
    EXPECT_EQ(voices[0].position, 0.0);
    EXPECT_EQ(voices[1].clip, shot.get());
    EXPECT_NEAR(voices[1].position, 6 * kFrame, 1e-12);
    EXPECT_FALSE(voices[1].loop);
    EXPECT_NEAR(voices[2].position, 0.0, 1e-12);
    EXPECT_FLOAT_EQ(voices[2].gain, 0.5f);
    EXPECT_TRUE(source.isPlaying());

    // The first shot has now had 6 + 24 = 30 frames, its full 0.5 s, while the second has had 24.
    // Six more frames end the second and leave the 2 s theme alone.
    Frames(24);  // the first shot is done after 30 frames
    ASSERT_EQ(Voices().size(), 2u);
    EXPECT_NEAR(Voices()[1].position, 24 * kFrame, 1e-9);
    Frames(6);
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].clip, source.clip().get());
}

TEST_F(AudioSourceTest, APlayOnlyOfOneShotsIsNotThePlayingClip) {
    source.PlayOneShot(ClipOf(0.5f));
    EXPECT_FALSE(source.isPlaying()) << "isPlaying is about the main clip";
    // A voice is listed although isPlaying is false, so isPlaying cannot be used to tell whether a
    // source is silent.
    EXPECT_EQ(Voices().size(), 1u);
}

TEST_F(AudioSourceTest, TooManyOneShotsEndTheOldest) {
    // Keeping the clips here holds them alive, so a dropped clip's address cannot be reused and
    // confuse the pointer comparisons below.
    std::vector<std::shared_ptr<const AudioClip>> shots;
    for (std::size_t i = 0; i < AudioSource::kMaxOneShots + 4; ++i) {
        shots.push_back(ClipOf(1.0f, "shot " + std::to_string(i)));
        source.PlayOneShot(shots.back());
    }
    const std::vector<Voice> voices = Voices();
    ASSERT_EQ(voices.size(), AudioSource::kMaxOneShots);
    // Four shots too many push out shots 0 to 3, so the oldest one left is shots[4]. No frame has
    // run, so the limit does not wait for an update.
    EXPECT_EQ(voices.front().clip, shots[4].get());
    EXPECT_EQ(voices.back().clip, shots.back().get());
}

TEST_F(AudioSourceTest, BadOneShotsAreRefused) {
    // A missing clip or a scale that is not finite starts nothing and warns once per call.
    // Infinity is refused, not clamped to 1.
    source.PlayOneShot(nullptr);
    source.PlayOneShot(ClipOf(0.5f), kNaN);
    source.PlayOneShot(ClipOf(0.5f), kInf);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(warnings.size(), 3u);

    source.PlayOneShot(ClipOf(0.5f), 7.0f);
    source.PlayOneShot(ClipOf(0.5f), -1.0f);
    // The shot clamped to 0 is still listed as a voice, with gain 0.
    ASSERT_EQ(Voices().size(), 2u);
    EXPECT_EQ(Voices()[0].gain, 1.0f) << "scales are clamped to 0..1";
    EXPECT_EQ(Voices()[1].gain, 0.0f);
}

// Components update in creation order: source, before, second, after. One sound is started ahead
// of its source's own update and the other behind it, and both must stand at 0 when the frame
// ends. Without special care the first of these would already be a frame further on.
TEST_F(AudioSourceTest, ASoundStartedInAFrameBeginsThereWhateverTheOrder) {
    Trace trace;
    Probe& before = AddProbe(engine, trace, "before");
    GameObject& late = engine.CreateObject("late speaker");
    AudioSource& second = late.AddComponent<AudioSource>();
    Probe& after = AddProbe(engine, trace, "after");
    source.SetClip(ClipOf(1.0f, "first"));
    second.SetClip(ClipOf(1.0f, "second"));
    Frames(1);

    // `before` updates ahead of the late speaker, `after` behind the first one.
    before.onUpdate = [&](Probe&) { second.Play(); };
    after.onUpdate = [&](Probe&) { source.Play(); };
    Frames(1);
    // The callbacks must go, or each later frame would call Play again and hold both positions at
    // 0.
    before.onUpdate = after.onUpdate = nullptr;
    ASSERT_EQ(Voices().size(), 2u);
    EXPECT_EQ(Voices()[0].position, 0.0);
    EXPECT_EQ(Voices()[1].position, 0.0);
    Frames(1);
    EXPECT_NEAR(Voices()[0].position, kFrame, 1e-12);
    EXPECT_NEAR(Voices()[1].position, kFrame, 1e-12);
}

TEST_F(AudioSourceTest, RunsOnTheRealFrameStepWhileGameTimeStandsStill) {
    // A time scale of 0 stops game time, yet 15 frames still move the clip by 15/60 = 0.25 s.
    ASSERT_TRUE(engine.time().SetTimeScale(0.0f));
    source.SetClip(ClipOf(0.5f));
    source.Play();
    Frames(15);
    EXPECT_NEAR(source.time(), 0.25, 1e-9);
    Frames(15);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(engine.time().FrameTime(), 0.0);
}

TEST_F(AudioSourceTest, OddFrameStepsAdvanceSanely) {
    struct Case {
        double step;
        double advance;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Finite steps that are too long are cut to kMaxRealStep. Negative and non-finite steps count
    // as 0, and that includes positive infinity, which is not cut to the maximum.
    for (const Case& c : std::vector<Case>{{10.0, Time::kMaxRealStep}, {1e300, Time::kMaxRealStep}, {-1.0, 0.0},
                                          {nan, 0.0}, {inf, 0.0}, {-inf, 0.0}, {0.0, 0.0}}) {
        // The clip has to be longer than kMaxRealStep, or a capped step would finish it and time
        // would read 0.
        source.SetClip(ClipOf(10.0f, std::to_string(c.step)));
        source.Play();
        Frames(1, c.step);
        EXPECT_DOUBLE_EQ(source.time(), c.advance) << c.step;
    }
}

TEST_F(AudioSourceTest, GainFollowsTheMasterVolume) {
    struct Case {
        float decibels;
        float gain;
    };
    source.SetClip(ClipOf(60.0f));
    ASSERT_TRUE(source.SetOutputAudioMixerGroup(Master()));
    source.Play();
    // The gain is 10^(dB/20): -20 dB gives 0.1 and 6.0206 dB gives 2, so the group may amplify
    // beyond 1. At -80 dB the formula would give 0.0001, but the table expects silence there and
    // below.
    for (const Case& c : std::vector<Case>{{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-80.0f, 0.0f},
                                          {-200.0f, 0.0f}, {6.0206f, 2.0f}}) {
        ASSERT_TRUE(engine.audioMixer().SetFloat("MasterVolume", c.decibels));
        ASSERT_EQ(Voices().size(), 1u);
        EXPECT_NEAR(Voices()[0].gain, c.gain, 1e-4f) << c.decibels << " dB";
    }
    EXPECT_TRUE(source.isPlaying()) << "a silenced master still plays on";
}

TEST_F(AudioSourceTest, GainMultipliesVolumeScaleAndGroup) {
    source.SetClip(ClipOf(5.0f));
    source.Play();
    source.PlayOneShot(ClipOf(5.0f), 0.5f);
    // The volume is changed after both sounds began and still applies to them, so the gain is
    // worked out when voices are collected and not stored at the start.
    ASSERT_TRUE(source.SetVolume(0.5f));
    ASSERT_TRUE(engine.audioMixer().SetFloat("MasterVolume", -6.0206f));
    EXPECT_FLOAT_EQ(Voices()[0].gain, 0.5f) << "a source with no group ignores the mixer";
    ASSERT_TRUE(source.SetOutputAudioMixerGroup(Master()));
    // The main clip gets volume 0.5 times group 0.5 = 0.25. The one-shot's own scale of 0.5 halves
    // that again to 0.125.
    EXPECT_NEAR(Voices()[0].gain, 0.25f, 1e-4f);
    EXPECT_NEAR(Voices()[1].gain, 0.125f, 1e-4f);
}

TEST_F(AudioSourceTest, MuteSilencesButPlaysOn) {
    source.SetClip(ClipOf(1.0f));
    source.Play();
    source.PlayOneShot(ClipOf(1.0f));
    source.SetMute(true);
    Frames(3);
    // A muted source keeps its voices in the list with gain 0 and their positions advance, whereas
    // a paused or disabled one lists none and stands still.
    ASSERT_EQ(Voices().size(), 2u);
    for (const Voice& v : Voices()) {
        EXPECT_EQ(v.gain, 0.0f);
        EXPECT_NEAR(v.position, 3 * kFrame, 1e-12);
    }
    source.SetMute(false);
    EXPECT_EQ(Voices()[0].gain, 1.0f);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndNonFiniteVolumesAreRefused) {
    struct Case {
        float asked;
        bool accepted;
        float volume;
    };
    // The order of the cases matters, because a refused value must leave the volume from the case
    // before. NaN follows 2.0 and finds 1, and the infinities follow -1.0 and find 0, so +infinity
    // is clearly not clamped to 1.
    for (const Case& c : std::vector<Case>{{0.25f, true, 0.25f}, {2.0f, true, 1.0f}, {kNaN, false, 1.0f},
                                          {-1.0f, true, 0.0f}, {kInf, false, 0.0f}, {-kInf, false, 0.0f}}) {
        EXPECT_EQ(source.SetVolume(c.asked), c.accepted) << c.asked;
        EXPECT_EQ(source.volume(), c.volume) << c.asked;
    }
    // The three refusals warn; clamping a finite value does not.
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(AudioSourceTest, AGroupOfAnotherMixerIsRefused) {
    Engine other;
    // This group has the same name as the engine's own one, so a check by name alone would wrongly
    // let it through.
    const AudioMixerGroup* foreign = other.audioMixer().FindMatchingGroups("Master").at(0);
    EXPECT_FALSE(source.SetOutputAudioMixerGroup(foreign));
    EXPECT_EQ(source.outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(source.SetOutputAudioMixerGroup(Master()));
    // Null is a valid argument and takes the source off its group.
    EXPECT_TRUE(source.SetOutputAudioMixerGroup(nullptr));
}

TEST_F(AudioSourceTest, ANewClipStopsTheMainClipOnly) {
    source.SetClip(ClipOf(1.0f, "old"));
    source.Play();
    source.PlayOneShot(ClipOf(1.0f, "shot"));
    Frames(5);
    // The new clip starts stopped at time 0 and waits for its own Play, while the one-shot keeps
    // sounding.
    source.SetClip(ClipOf(1.0f, "new"));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].clip->name(), "shot");

    source.Play();
    Frames(5);
    source.SetClip(source.clip());
    EXPECT_TRUE(source.isPlaying()) << "the same clip again changes nothing";
}

TEST_F(AudioSourceTest, AClipWithoutToneEndsAtOnceEvenLooping) {
    // A clip of length 0 has no turn to wrap into, so looping must not keep it alive. The same
    // holds for the one-shot.
    source.SetClip(std::make_shared<const AudioClip>("nothing", std::vector<Tone>{}));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(source.clip());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnceTheSourceStarts) {
    GameObject& other = engine.CreateObject("other");
    AudioSource& quiet = other.AddComponent<AudioSource>();
    quiet.SetClip(ClipOf(1.0f));
    AudioSource& eager = other.AddComponent<AudioSource>();
    eager.SetClip(ClipOf(1.0f));
    // The flag is set after AddComponent and still counts, because it is read when the source
    // starts in its first frame.
    eager.SetPlayOnAwake(true);
    Frames(1);
    EXPECT_FALSE(quiet.isPlaying());
    EXPECT_TRUE(eager.isPlaying());
    EXPECT_EQ(eager.time(), 0.0) << "its first frame is heard from the start";
}

TEST_F(AudioSourceTest, SilentSourcesKeepTheirPlace) {
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    GameObject& parent = engine.CreateObject("parent");
    // Parenting the speaker lets the third case silence it through the hierarchy while its own
    // active flag stays on.
    speaker.transform().SetParent(&parent.transform());
    const std::vector<Case> cases = {
        {"disabled", [&](bool on) { source.SetEnabled(on); }},
        {"inactive", [&](bool on) { speaker.SetActive(on); }},
        {"under an inactive parent", [&](bool on) { parent.SetActive(on); }},
    };
    for (const Case& c : cases) {
        // The source is shared by all the cases, so Stop clears the one-shot left from the one
        // before. Otherwise the count of two voices would be wrong.
        source.Stop();
        source.SetClip(ClipOf(1.0f, c.what));
        source.Play();
        source.PlayOneShot(source.clip());
        Frames(10);
        c.set(false);
        Frames(10);
        EXPECT_TRUE(Voices().empty()) << c.what;
        EXPECT_FALSE(source.isPlaying()) << c.what;
        std::vector<Voice> own;
        // Asking the source directly shows that it checks its own state and does not rely on
        // AudibleVoices to filter it out.
        source.CollectVoices(own);
        EXPECT_TRUE(own.empty()) << c.what;
        // isPlaying is false while silenced, but the place is kept: still 10 frames after 20 have
        // passed.
        EXPECT_NEAR(source.time(), 10 * kFrame, 1e-12) << c.what;

        c.set(true);
        ASSERT_EQ(Voices().size(), 2u) << c.what;
        Frames(1);
        EXPECT_TRUE(source.isPlaying()) << c.what;
        EXPECT_NEAR(source.time(), 11 * kFrame, 1e-12) << c.what;
        EXPECT_NEAR(Voices()[1].position, 11 * kFrame, 1e-12) << c.what;
    }
}

TEST_F(AudioSourceTest, ASoundResumedInAFrameGoesOnFromWhereItWasHeld) {
    // Each resumes the source from inside a frame, ahead of the source's own Update: that frame
    // was not heard, so the voices after it still stand where the sound was held.
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> hold, resume;
    };
    const std::vector<Case> cases = {
        {"UnPause", [](AudioSource& s) { s.Pause(); }, [](AudioSource& s) { s.UnPause(); }},
        {"Play lifting a pause", [](AudioSource& s) { s.Pause(); }, [](AudioSource& s) { s.Play(); }},
        {"enabled again", [](AudioSource& s) { s.SetEnabled(false); }, [](AudioSource& s) { s.SetEnabled(true); }},
        {"activated again", [](AudioSource& s) { s.gameObject().SetActive(false); },
         [](AudioSource& s) { s.gameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        Trace trace;
        // The probe is created before the held source so that its update, and with it the resume,
        // comes first in the frame.
        Probe& ahead = AddProbe(engine, trace, "ahead");
        AudioSource& held = engine.CreateObject(c.what).AddComponent<AudioSource>();
        held.SetClip(ClipOf(1.0f));
        held.PlayOneShot(ClipOf(1.0f));
        Frames(6);
        c.hold(held);
        Frames(3);
        // The sound ran for 6 frames and was held for 3. The frame in which it resumes must not
        // count, so 6 is expected afterwards and not 7.
        ahead.onUpdate = [&](Probe&) { c.resume(held); };
        Frames(1);
        // The callback refers to held, which is destroyed below, so it is cleared first.
        ahead.onUpdate = nullptr;
        std::vector<Voice> voices;
        held.CollectVoices(voices);
        ASSERT_FALSE(voices.empty()) << c.what;
        // back() is the one-shot in every case. Only the case that resumes with Play also lists
        // the main clip, ahead of it.
        EXPECT_NEAR(voices.back().position, 6 * kFrame, 1e-12) << c.what;
        engine.Destroy(held.gameObject());
        engine.Destroy(ahead.gameObject());
    }
}

TEST_F(AudioSourceTest, DestroyingASourceEndsItsSound) {
    source.SetClip(ClipOf(1.0f));
    source.Play();
    source.PlayOneShot(source.clip());
    Frames(1);
    engine.Destroy(speaker);
    EXPECT_TRUE(Voices().empty()) << "a doomed source is silent at once";
    std::vector<Voice> own;
    // The source may still be called here because destruction completes in a later frame. After
    // the next Frames only the engine-wide list is read.
    source.CollectVoices(own);
    EXPECT_TRUE(own.empty());
    Frames(1);
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, VoicesComeInCreationOrder) {
    AudioSource& later = engine.CreateObject("later").AddComponent<AudioSource>();
    later.SetClip(ClipOf(1.0f, "later"));
    // later is played first but was created after the fixture's source, so an order by start time
    // would fail here.
    later.Play();
    source.SetClip(ClipOf(1.0f, "first"));
    source.Play();
    const std::vector<Voice> voices = Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip->name(), "first");
    EXPECT_EQ(voices[1].clip->name(), "later");
}

}  // namespace
}  // namespace ruvo::testing
