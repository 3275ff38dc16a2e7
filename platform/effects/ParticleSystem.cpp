// ParticleSystem: emission (the burst, the rate, the cycle), the spread of directions and the
// straight flight of every live particle.
#include "platform/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace ruvo {

namespace {

// The finaliser of MurmurHash3: every input bit reaches every output bit.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}

// A hash's share of a full turn: angles in [0, 2π).
constexpr double kTurnPerHash = 2.0 * 3.14159265358979323846 / 4294967296.0;

// A setting read as an amount: non-finite and negative values count as 0.
float Amount(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (!settingsReported_) ReportSettings();
    emitting_ = true;
    cycleTime_ = 0.0;
    owed_ = 0.0;
    Burst();
    if (Amount(duration) == 0.0f) emitting_ = false;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::ReportSettings() {
    auto refuse = [this](const char* field, auto value, const char* reading) {
        engine().log().Warning("particles: '{}': {} {} reads as {}", Name(), field, value, reading);
        settingsReported_ = true;
    };
    if (Amount(duration) == 0.0f) refuse("duration", duration, "0 (the burst alone)");
    if (Amount(startLifetime) == 0.0f) refuse("startLifetime", startLifetime, "0 (nothing is emitted)");
    if (Amount(startSpeed) != startSpeed) refuse("startSpeed", startSpeed, "0");
    if (Amount(startSize) != startSize) refuse("startSize", startSize, "0");
    if (Amount(rateOverTime) != rateOverTime) refuse("rateOverTime", rateOverTime, "0");
    if (burstCount < 0) refuse("burstCount", burstCount, "0");
    if (maxParticles < 0 || maxParticles > kParticleLimit) refuse("maxParticles", maxParticles, "its nearest of 0..10000");
}

void ParticleSystem::Burst() { Emit(static_cast<double>(std::max(burstCount, 0))); }

void ParticleSystem::Emit(double count) {
    const float lifetime = Amount(startLifetime);
    const Vec3 origin = transform().Position();
    const int room = std::clamp(maxParticles, 0, kParticleLimit) - static_cast<int>(particles_.size());
    if (lifetime == 0.0f || !math::IsFinite(origin) || room <= 0) return;

    const int n = static_cast<int>(std::min(count, static_cast<double>(room)));
    const float speed = Amount(startSpeed);
    const std::uint32_t system = Mix(static_cast<std::uint32_t>(InstanceId()));
    for (int i = 0; i < n; ++i, ++emitted_) {
        const double angle = static_cast<double>(Mix(system ^ emitted_)) * kTurnPerHash;
        const Vec3 direction(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0.0f);
        particles_.push_back({origin, direction * speed, 0.0f, lifetime, Amount(startSize), startColor});
    }
}

void ParticleSystem::Update() {
    const float dt = engine().time().DeltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // A particle flown out of the float range is gone rather than a NaN a renderer would meet.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime || !math::IsFinite(p.position); });

    if (!emitting_) return;
    const double cycle = Time::ToSeconds(Amount(duration));
    if (cycle == 0.0) {  // changed since Play
        emitting_ = false;
        return;
    }
    const double before = cycleTime_;
    cycleTime_ += static_cast<double>(dt);
    // Past the end of a last cycle the rate no longer counts.
    const double emittingFor = loop ? static_cast<double>(dt) : std::max(0.0, std::min(cycleTime_, cycle) - before);
    owed_ += static_cast<double>(Amount(rateOverTime)) * emittingFor;
    const double whole = std::floor(owed_);
    Emit(whole);  // what finds no room is dropped, not kept owing
    owed_ -= whole;

    if (cycleTime_ + Time::kTolerance < cycle) return;
    if (!loop) {
        emitting_ = false;
        return;
    }
    cycleTime_ = std::fmod(cycleTime_, cycle);
    Burst();
}

}  // namespace ruvo
