// ParticleSystem: a burst and a stream of small dots (or copies of an art) flying out from an
// object — confetti at a win, sparks at a hit. Particles live in world space: they start at the
// object's world position, fly straight at startSpeed in a direction spread over the xy plane,
// and die when their age reaches their lifetime. They are simulated in Update by the game step
// (frozen while paused) and read by a renderer through particles().
//
// The directions come from a small hash of the system's instance id and the particle's index,
// never from the engine's Random: effects must not shift the random numbers gameplay draws, and
// two engines built alike show the same particles.
//
// The settings are plain fields a scene fills. Each is read when it is used and sanitised there:
// non-finite or negative amounts count as 0, maxParticles is capped at kParticleLimit, and a
// duration that is not a positive number emits the burst alone. The first Play that finds
// settings read so logs them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Color.h"

namespace ruvo {

struct Art;

/// One live particle, in world space.
struct Particle {
    Vec3 position{0.0f};
    /// World units per second.
    Vec3 velocity{0.0f};
    /// Seconds since emission; the particle dies when it reaches its lifetime (seconds).
    float age = 0.0f;
    float lifetime = 0.0f;
    /// World units across.
    float size = 0.0f;
    Color color;
};

class ParticleSystem : public Component {
public:
    /// No system holds more live particles than this, whatever maxParticles says.
    static constexpr int kParticleLimit = 10000;

    Color startColor;
    /// Seconds of one emission cycle.
    float duration = 1.0f;
    /// Starts a new cycle (with its burst) each time one ends, until Stop.
    bool loop = false;
    /// Seconds each particle lives.
    float startLifetime = 1.0f;
    /// World units per second.
    float startSpeed = 2.0f;
    /// World units across.
    float startSize = 0.2f;
    /// Emitted at the start of each cycle.
    int burstCount = 10;
    /// Particles per second of game time while emitting.
    float rateOverTime = 0.0f;
    /// Emission pauses while this many particles live.
    int maxParticles = 200;
    /// Play when the object first wakes.
    bool playOnAwake = false;
    /// What each particle looks like, at its size and colour; nullptr: a round dot.
    const Art* particleArt = nullptr;
    /// Drawn with the sprites and lines, by (sortingOrder, creation).
    int sortingOrder = 0;

    /// Starts a new emission cycle: the burst at once, then the rate. Live particles go on.
    void Play();
    /// Stops emitting; live particles fly on until they die.
    void Stop();
    /// Removes every live particle; emission goes on if it was on.
    void Clear();
    /// Emitting, or any particle still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Emits up to `count` particles at the object's world position (none from a non-finite one).
    void Emit(double count);
    void Burst();
    // Logs the settings that read as something other than written; once per system.
    void ReportSettings();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    double cycleTime_ = 0.0;  // seconds into the current emission cycle
    double owed_ = 0.0;       // particles the rate has earned but not yet emitted (a fraction)
    std::uint32_t emitted_ = 0;  // index of the next particle, for its direction
    bool settingsReported_ = false;
};

}  // namespace ruvo
