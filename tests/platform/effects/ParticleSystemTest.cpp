// Particle systems: the burst, the rate and the cycle, the bound on live particles, the flight
// and death of particles, determinism apart from the engine's Random, and bad numbers that must
// not reach a renderer as NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "platform/effects/ParticleSystem.h"
#include "tests/platform/Probe.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// Drives a ParticleSystem through Play, Stop and Clear and through engine frames of 1/60 s, and
// reads the live particles straight from particles(). The fixture puts the system on a child
// object, so the world position it emits from is the sum of two transforms, (1.5, 2, 3). Play
// emits the burst at once; the rate, flight and ageing need frames. Settings are plain fields
// changed between calls, and the captured log shows which of them were out of range.
struct Particles : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    GameObject& root = engine.CreateObject("board");
    GameObject& object = engine.CreateObject("confetti", &root.transform());
    ParticleSystem& system = object.AddComponent<ParticleSystem>();

    Particles() {
        CaptureLog(engine, log);
        root.transform().SetPosition({1.0f, 2.0f, 3.0f});
        object.transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    bool AllFinite() const {
        for (const Particle& p : system.particles())
            if (!math::IsFinite(p.position) || !math::IsFinite(p.velocity) || !std::isfinite(p.size)) return false;
        return true;
    }
};

TEST_F(Particles, PlayEmitsTheBurstAtTheObjectsWorldPositionSpreadAround) {
    system.startColor = Color::Hex(0xF2C14E);
    system.Play();
    // No frame has run, so Play itself emits the burst. The values checked below are mostly the
    // defaults: 10 particles, speed 2, lifetime 1 s, size 0.2.
    ASSERT_EQ(system.particles().size(), 10u);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_TRUE(system.isEmitting());
    std::set<float> angles;
    for (const Particle& p : system.particles()) {
        EXPECT_EQ(p.position, Vec3(1.5f, 2.0f, 3.0f));
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-5f);
        EXPECT_EQ(p.velocity.z, 0.0f) << "spread over the xy plane";
        EXPECT_EQ(p.age, 0.0f);
        EXPECT_EQ(p.lifetime, 1.0f);
        EXPECT_EQ(p.size, 0.2f);
        EXPECT_EQ(p.color, Color::Hex(0xF2C14E));
        angles.insert(std::atan2(p.velocity.y, p.velocity.x));
    }
    // A set drops duplicates, so ten entries mean that no two particles share a direction.
    EXPECT_EQ(angles.size(), 10u);
    bool left = false, right = false;
    for (float a : angles) (std::fabs(a) > 1.5708f ? left : right) = true;
    EXPECT_TRUE(left && right) << "directions spread around, not along one side";
}

TEST_F(Particles, StopEndsEmissionAndLiveParticlesFlyOnUntilTheirLifetime) {
    system.rateOverTime = 60.0f;
    system.Play();
    Frames(1);
    system.Stop();
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying()) << "particles still live";
    const std::size_t live = system.particles().size();
    // This is a copy, because the frames below change the particle itself. It was taken after one
    // frame, which leaves 29 frames of straight flight to compare.
    const Particle first = system.particles().front();
    Frames(29);
    ASSERT_EQ(system.particles().size(), live) << "no more are emitted";
    const Particle& now = system.particles().front();
    // The burst has aged 1 + 29 = 30 frames, which is 0.5 s.
    EXPECT_NEAR(now.age, 0.5f, 1e-5f);
    EXPECT_NEAR(glm::distance(now.position, first.position + first.velocity * (29.0f / 60.0f)), 0.0f, 1e-4f);
    // The burst reaches its 1 s lifetime here and dies, but the particle emitted in the first
    // frame is one frame younger and lives on.
    Frames(30);
    EXPECT_FALSE(system.particles().empty()) << "the last emitted are 59/60 s old";
    Frames(2);
    EXPECT_TRUE(system.particles().empty());
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Particles, TheRateEmitsOverTheCycleAndALoopStartsEachCycleWithItsBurst) {
    system.burstCount = 0;
    system.rateOverTime = 30.0f;
    // With a long lifetime no particle dies during the test, so the counts show emission alone.
    system.startLifetime = 10.0f;
    system.Play();
    EXPECT_TRUE(system.particles().empty());
    Frames(30);
    EXPECT_EQ(system.particles().size(), 15u);
    Frames(60);
    // Ninety frames have passed, but the cycle ends after 60 and does not loop, so the count is 30
    // and not 45.
    EXPECT_EQ(system.particles().size(), 30u) << "a cycle of 1 s at 30 per second";
    EXPECT_FALSE(system.isEmitting());

    system.Clear();
    EXPECT_TRUE(system.particles().empty());
    system.rateOverTime = 0.0f;
    system.burstCount = 4;
    system.duration = 0.5f;
    system.loop = true;
    system.Play();
    EXPECT_EQ(system.particles().size(), 4u);
    // A cycle of 0.5 s is 30 frames. After 29 the second burst is still to come, and the next
    // frame brings it.
    Frames(29);
    EXPECT_EQ(system.particles().size(), 4u);
    Frames(1);
    EXPECT_EQ(system.particles().size(), 8u);
    Frames(30);
    EXPECT_EQ(system.particles().size(), 12u);
    EXPECT_TRUE(system.isEmitting());
    system.Clear();
    EXPECT_TRUE(system.isEmitting()) << "Clear removes particles, not the emission";
}

TEST_F(Particles, LiveParticlesNeverExceedTheirBound) {
    system.burstCount = 50;
    system.maxParticles = 20;
    // 600 per second is 10 a frame, far more than the bound lets through, so any place freed by a
    // dying particle is soon filled.
    system.rateOverTime = 600.0f;
    system.startLifetime = 0.5f;
    system.loop = true;
    system.Play();
    EXPECT_EQ(system.particles().size(), 20u);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_LE(system.particles().size(), 20u);
    }
    EXPECT_EQ(system.particles().size(), 20u) << "emission resumes as particles die";

    system.Clear();
    // The system has a fixed ceiling whatever maxParticles says. These extremes also make sure
    // that the number to emit is limited before it can overflow.
    system.maxParticles = std::numeric_limits<int>::max();
    system.burstCount = std::numeric_limits<int>::max();
    system.rateOverTime = std::numeric_limits<float>::max();
    system.Play();
    Frames(2);
    EXPECT_EQ(system.particles().size(), static_cast<std::size_t>(ParticleSystem::kParticleLimit));
}

// The particles of a system built the same way in a fresh engine.
std::vector<Particle> SparksAfterAWhile(bool drawRandomNumbers) {
    Engine engine;
    engine.CreateObject("before");
    auto& system = engine.CreateObject("sparks").AddComponent<ParticleSystem>();
    system.rateOverTime = 45.0f;
    system.loop = true;
    if (drawRandomNumbers) {
        // These draws move the engine's Random on, so a system that used it would emit differently
        // in this run.
        for (int i = 0; i < 7; ++i) engine.random().NextUInt();
    }
    system.Play();
    // 90 frames are 1.5 s, longer than a particle's life and than one cycle, so the comparison
    // covers deaths and a second burst.
    for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 60.0);
    return system.particles();
}

TEST(ParticleDeterminism, TwoEnginesShowTheSameParticlesWhateverGameplayDraws) {
    const std::vector<Particle> a = SparksAfterAWhile(false);
    const std::vector<Particle> b = SparksAfterAWhile(true);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The comparison is exact, since both runs must take the very same steps.
        EXPECT_EQ(a[i].position, b[i].position) << i;
        EXPECT_EQ(a[i].velocity, b[i].velocity) << i;
        EXPECT_EQ(a[i].age, b[i].age) << i;
    }

    // And emitting takes nothing from the engine's Random.
    Engine quiet, busy;
    auto& sparks = busy.CreateObject("sparks").AddComponent<ParticleSystem>();
    sparks.rateOverTime = 100.0f;
    sparks.Play();
    busy.Frame(0.25);
    EXPECT_EQ(busy.random().NextUInt(), quiet.random().NextUInt());
}

TEST_F(Particles, ParticlesOfTwoSystemsFlyInDifferentDirections) {
    auto& other = engine.CreateObject("other").AddComponent<ParticleSystem>();
    system.Play();
    other.Play();
    // Both have the same settings and start together, so the difference must come from each system
    // having its own sequence.
    EXPECT_NE(system.particles()[0].velocity, other.particles()[0].velocity);
}

TEST_F(Particles, ANonFinitePlaceOrSettingNeverBecomesANaNParticle) {
    system.Play();
    root.transform().SetPosition({kNaN, 0.0f, 0.0f});
    system.Play();
    // The ten are those of the first Play: a second Play does not remove live particles, and this
    // one adds none.
    EXPECT_EQ(system.particles().size(), 10u) << "nothing is emitted from a non-finite place";
    Frames(5);
    EXPECT_TRUE(AllFinite()) << "particles already out fly on in world space";

    root.transform().SetPosition({0.0f, 0.0f, 0.0f});
    root.transform().SetLocalScale(Vec3(kInf));
    system.Clear();
    system.Play();
    EXPECT_TRUE(system.particles().empty()) << "the world position of a child of an infinite scale is not finite";

    root.transform().SetLocalScale(Vec3(1.0f));
    system.Clear();
    // An unusable speed or size reads as 0 and the particle is still emitted, unlike an unusable
    // place or lifetime, where none is.
    system.startSpeed = kNaN;
    system.startSize = -kInf;
    system.Play();
    Frames(1);
    ASSERT_FALSE(system.particles().empty());
    EXPECT_TRUE(AllFinite());
    EXPECT_EQ(system.particles()[0].velocity, Vec3(0.0f));
    EXPECT_EQ(system.particles()[0].size, 0.0f);

    // Flown out of the float range, a particle is gone.
    system.Clear();
    system.startSpeed = std::numeric_limits<float>::max();
    // The lifetime far exceeds the 2 s flown here, so particles can vanish only by leaving the
    // float range, not by age.
    system.startLifetime = 1000.0f;
    system.Play();
    Frames(120);
    EXPECT_TRUE(AllFinite());
    EXPECT_LT(system.particles().size(), 10u);

    system.Clear();
    system.startLifetime = kNaN;
    system.Play();
    EXPECT_TRUE(system.particles().empty()) << "no lifetime, no particles";
    system.startLifetime = 1.0f;
    // With no usable cycle length a loop could never move forward, so emission ends even though
    // loop is set.
    for (float bad : {kNaN, kInf, -1.0f, 0.0f}) {
        system.duration = bad;
        system.loop = true;
        system.Play();
        Frames(1);
        EXPECT_FALSE(system.isEmitting()) << "duration " << bad << ": the burst alone";
    }
}

TEST_F(Particles, OutOfRangeSettingsAreLoggedAtTheFirstPlayThatMeetsThem) {
    system.Play();
    EXPECT_TRUE(log.empty());
    system.burstCount = -3;
    system.rateOverTime = kNaN;
    system.Play();
    system.Play();
    // Two Plays met the same bad settings but left two lines, one per setting, not four.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("rateOverTime nan reads as 0"), std::string::npos);
    EXPECT_NE(log[1].find("burstCount -3 reads as 0"), std::string::npos);
}

TEST_F(Particles, PausedDisabledOrInactiveSystemsStandStill) {
    system.rateOverTime = 60.0f;
    system.Play();
    Frames(2);
    const std::vector<Particle> before = system.particles();
    // Ages are compared as well as positions, exactly, so even a single small step would show.
    auto same = [&] {
        if (system.particles().size() != before.size()) return false;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (system.particles()[i].position != before[i].position || system.particles()[i].age != before[i].age)
                return false;
        return true;
    };
    // Particles follow game time, so frames at a time scale of 0 leave them where they are.
    ASSERT_TRUE(engine.time().SetTimeScale(0.0f));
    Frames(10);
    EXPECT_TRUE(same());
    ASSERT_TRUE(engine.time().SetTimeScale(1.0f));
    system.SetEnabled(false);
    Frames(10);
    EXPECT_TRUE(same());
    system.SetEnabled(true);
    object.SetActive(false);
    Frames(10);
    EXPECT_TRUE(same());
}

TEST(ParticlePlayOnAwake, ASystemSetToPlayOnAwakeEmitsWhenItsObjectWakes) {
    Engine engine;
    engine.RegisterScene("win", [](Engine& e) {
        auto& confetti = e.CreateObject("confetti").AddComponent<ParticleSystem>();
        // Both fields are set after AddComponent, so the system must not wake until the scene
        // function has filled them in. A burst of 3, unlike the default 10, proves that it waited.
        confetti.playOnAwake = true;
        confetti.burstCount = 3;
    });
    ASSERT_TRUE(engine.LoadScene("win"));
    engine.Frame(1.0 / 60.0);
    auto* confetti = engine.FindObjectOfType<ParticleSystem>();
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->particles().size(), 3u);
    EXPECT_TRUE(confetti->isPlaying());
}

}  // namespace
}  // namespace ruvo::testing
