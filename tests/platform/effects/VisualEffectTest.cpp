// Visual effects: the playing flag and its clock, and the named properties a renderer reads.
#include <gtest/gtest.h>

#include "platform/effects/VisualEffect.h"
#include "tests/platform/Probe.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Drives one effect, on an object called "bubble", by whole frames of a sixtieth of a second and
// reads its clock, flag and properties back. Each test gets a fresh engine, so neither clock time
// nor names carry over from one test to the next. Members are built in the order they are
// declared: the engine must stand above the object and the effect made from it, and the log must
// exist before the constructor hands it to CaptureLog.
struct VisualEffects : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    GameObject& object = engine.CreateObject("bubble");
    VisualEffect& effect = object.AddComponent<VisualEffect>();

    VisualEffects() { CaptureLog(engine, log); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
};

TEST_F(VisualEffects, PlayStopAndReinitDriveTheFlagAndTheClock) {
    EXPECT_FALSE(effect.isPlaying());
    Frames(10);
    EXPECT_EQ(effect.ElapsedTime(), 0.0) << "not played yet";

    effect.Play();
    Frames(30);
    EXPECT_TRUE(effect.isPlaying());
    // Thirty frames of 1/60 s make 0.5 s; the tolerance is for rounding, since 1/60 has no exact
    // binary form.
    EXPECT_NEAR(effect.ElapsedTime(), 0.5, 1e-12);

    effect.Stop();
    Frames(30);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_NEAR(effect.ElapsedTime(), 0.5, 1e-12) << "stopped: the clock holds";

    effect.Reinit();
    EXPECT_EQ(effect.ElapsedTime(), 0.0);
    EXPECT_FALSE(effect.isPlaying()) << "Reinit leaves the flag as it was";

    effect.Play();
    // Six frames bring the clock to about 0.1 first, so the zero after the second Play can only
    // come from starting over.
    Frames(6);
    effect.Play();
    EXPECT_EQ(effect.ElapsedTime(), 0.0) << "Play again starts over";

    ASSERT_TRUE(engine.time().SetTimeScale(0.0f));
    Frames(6);
    EXPECT_EQ(effect.ElapsedTime(), 0.0) << "paused";
    // Full speed is restored before disabling; otherwise the pause alone would hold the clock and
    // the next check would prove nothing.
    ASSERT_TRUE(engine.time().SetTimeScale(1.0f));
    effect.SetEnabled(false);
    Frames(6);
    EXPECT_EQ(effect.ElapsedTime(), 0.0) << "disabled";
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(VisualEffects, FloatAndVectorPropertiesAreKeptByName) {
    EXPECT_FALSE(effect.HasFloat("wobble"));
    // An unset name reads as zero, so only HasFloat tells it from a stored zero.
    EXPECT_EQ(effect.GetFloat("wobble"), 0.0f);
    EXPECT_TRUE(effect.SetFloat("wobble", 0.25f));
    EXPECT_TRUE(effect.SetFloat("glow", -3.0f));
    EXPECT_TRUE(effect.SetFloat("wobble", 0.75f));
    EXPECT_TRUE(effect.HasFloat("wobble"));
    EXPECT_EQ(effect.GetFloat("wobble"), 0.75f);
    EXPECT_EQ(effect.GetFloat("glow"), -3.0f);

    EXPECT_FALSE(effect.HasVector3("wobble")) << "each kind has its own names";
    EXPECT_TRUE(effect.SetVector3("wobble", {1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(effect.GetVector3("wobble"), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(effect.GetFloat("wobble"), 0.75f);
    EXPECT_EQ(effect.GetVector3("drift"), Vec3(0.0f));

    effect.color = Color::Hex(0x66CCFF, 0.5f);
    EXPECT_EQ(effect.color.a, 0.5f);
}

TEST_F(VisualEffects, BadPropertiesAreRefusedAndLeaveTheOldValue) {
    ASSERT_TRUE(effect.SetFloat("wobble", 0.5f));
    ASSERT_TRUE(effect.SetVector3("drift", {1.0f, 0.0f, 0.0f}));
    for (float bad : {kNaN, kInf, -kInf}) {
        EXPECT_FALSE(effect.SetFloat("wobble", bad));
        EXPECT_FALSE(effect.SetFloat("fresh", bad));
        // Only y is bad here: one non-finite component refuses the whole vector.
        EXPECT_FALSE(effect.SetVector3("drift", {0.0f, bad, 0.0f}));
    }
    EXPECT_EQ(effect.GetFloat("wobble"), 0.5f);
    EXPECT_FALSE(effect.HasFloat("fresh"));
    EXPECT_EQ(effect.GetVector3("drift"), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(effect.SetFloat("", 1.0f));
    EXPECT_FALSE(effect.HasFloat(""));
    // The loop refuses nine calls and the empty name a tenth, yet each name is logged once.
    EXPECT_EQ(log.size(), 4u) << "once per name: wobble, fresh, drift, the empty name";

    // Counting starts at 1 because "wobble" already holds a place; "drift", a vector, takes none
    // from the floats.
    for (std::size_t i = 1; i < VisualEffect::kMaxProperties; ++i)
        ASSERT_TRUE(effect.SetFloat("p" + std::to_string(i), 1.0f));
    EXPECT_FALSE(effect.SetFloat("one too many", 1.0f));
    EXPECT_FALSE(effect.HasFloat("one too many"));
    EXPECT_TRUE(effect.SetFloat("wobble", 0.1f)) << "a known name still takes new values";
}

}  // namespace
}  // namespace ruvo::testing
