// DroneCollectablesController: the Drone's balloon spawner. "RANDOM" spawns a balloon with a
// lifetime at a random place away from the drone every interval (and at once after each pop);
// the circle patterns spawn waves of 12 balloons on a circle, one at a time, each wave
// announced after a pause; boss mode spawns like "RANDOM" only while a boss phase has switched
// it on. The interval and lifetime come from the difficulty.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "entry/GameContext.h"
#include "games/drone/DroneTypes.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace ruvo {

class Arena;
class Baloon;
class DronePlayerController;

class DroneCollectablesController : public Component {
public:
    /// Balloons per circle wave, and the circle's radius.
    static constexpr int kBaloonsPerWave = 12;
    static constexpr float kCircleRadius = 4.0f;
    /// Seconds of the pause before a wave's announcement, and from it to the wave.
    static constexpr float kWavePauseSeconds = 2.0f;
    static constexpr float kWaveAnnouncedSeconds = 2.0f;
    /// A random balloon keeps more than this from the drone on each axis.
    static constexpr float kMinDistanceFromDrone = 2.0f;
    /// Draws per axis before a random spawn is given up.
    static constexpr int kPositionAttempts = 64;

    /// Set with the scene.
    Template baloonPrefab;

    /// Seconds between random spawns and a random balloon's life, from the difficulty.
    float spawnBaloonEvery = 5.0f;
    float baloonLifetime = 3.0f;

    /// A wave is announced: it starts after this many seconds.
    Event<float> OnWillStartWave;
    Event<> OnBaloonSpawned;
    /// A balloon popped: its instance id and the world place of its burst.
    Event<int, Vec3> OnBaloonCollected;

    /// Once per match: clears the last match's balloons, applies the difficulty and the
    /// pattern; a circle pattern starts its first wave.
    void MatchStarted(const GameContext<DroneTypes>& context);
    /// Stops everything and clears the balloons.
    void MatchEnded();
    /// Starts (or restarts) a circle wave.
    void StartBaloonSpawnInPattern();
    /// Boss mode: random spawning on.
    void StartByPhase();
    /// Boss mode: random spawning off, the balloons cleared.
    void StopByPhase();

    /// The d of the difficulty: truncated toward zero, clamped to [1, 10].
    static int DifficultyStep(float difficulty);
    static float SpawnEveryFor(float difficulty);
    static float LifetimeFor(float difficulty);

    bool IsSpawning() const { return started_; }
    /// The balloons still in play.
    std::vector<Baloon*> Baloons() const;

protected:
    void Update() override;

private:
    bool SpawnsRandomly() const;
    void SpawnRandomBaloon();
    std::optional<Vec2> RandomPlace();
    void SpawnCircleBaloon();
    void Spawn(Vec3 worldPlace, bool hasLifeTime);
    Routine WaveRoutine();
    void Clear();
    void Baloon_OnBaloonCollected(int instanceId, Vec3 at);

    Ref<Arena> arena_;
    Ref<DronePlayerController> player_;
    OptionalText spawnPattern_;
    bool started_ = false;
    double lastSpawnTime_ = 0.0;
    std::vector<Ref<Baloon>> spawned_;
    int spawnedBaloons_ = 0;
    std::vector<Vec2> baloonPositions_;
    bool noRoomWarned_ = false;
};

}  // namespace ruvo
