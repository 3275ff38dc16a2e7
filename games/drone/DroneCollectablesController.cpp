/*
 * Keeps balloons in play for a match in one of two ways. For the random and boss patterns Update
 * spawns on a timer, at a spot drawn by RandomPlace. For the circle patterns WaveRoutine spawns
 * only the first balloon, and each pop then spawns the next until the ring is used up and a new
 * wave is prepared. Both ways end in Spawn, which subscribes to the balloon's pop and records it
 * in spawned_, the list that Clear and Baloons read. MatchStarted must run first, since it
 * supplies the arena, the drone, the pattern and the timings.
 */
#include "games/drone/DroneCollectablesController.h"

#include <algorithm>
#include <cmath>

#include "games/drone/Baloon.h"
#include "games/drone/DroneMatch.h"
#include "games/drone/DronePlayerController.h"
#include "games/drone/DroneSpawnPattern.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

namespace {
// Share of the arena's size used for random places: an arena of 20 × 11 gives x within ±9 and y
// within ±4.95.
constexpr float kSpawnArea = 0.9f;
constexpr const char* kWaveRoutine = "BaloonWave";

// Linear from (1, atOne) to (10, atTen).
float OverSteps(int d, float atOne, float atTen) {
    // Nine equal steps lie between d = 1 and d = 10. With 10 and 1.75 at the ends, d = 5 gives 10
    // − 4 × 8.25 / 9, about 6.33.
    return atOne + static_cast<float>(d - 1) * (atTen - atOne) / 9.0f;
}
}  // namespace

int DroneCollectablesController::DifficultyStep(float difficulty) {
    // NaN and both infinities give the easiest step, so even +infinity yields 1 and not 10. The
    // cast below then only sees 1 to 10; 5.9 becomes 5.
    if (!std::isfinite(difficulty)) return 1;
    return static_cast<int>(std::clamp(std::trunc(difficulty), 1.0f, 10.0f));
}
float DroneCollectablesController::SpawnEveryFor(float difficulty) { return OverSteps(DifficultyStep(difficulty), 10.0f, 1.75f); }
float DroneCollectablesController::LifetimeFor(float difficulty) { return OverSteps(DifficultyStep(difficulty), 10.0f, 1.45f); }

void DroneCollectablesController::MatchStarted(const GameContext<DroneTypes>& context) {
    // Ends the previous match first, so that neither its wave routine nor its balloons run on
    // under the new settings.
    MatchEnded();
    arena_ = context.Area();
    const DroneGameConfig& config = context.Config();
    spawnBaloonEvery = SpawnEveryFor(config.difficulty);
    baloonLifetime = LifetimeFor(config.difficulty);
    player_ = context.Player();
    spawnPattern_ = config.spawnPattern;
    // In boss mode this stays false until a phase calls StartByPhase; circle patterns don't use
    // the flag for their waves.
    started_ = drone_pattern::Is(spawnPattern_, drone_pattern::kRandom);
    noRoomWarned_ = false;
    if (drone_pattern::IsCircle(spawnPattern_)) StartBaloonSpawnInPattern();
}

void DroneCollectablesController::MatchEnded() {
    started_ = false;
    StopRoutine(kWaveRoutine);
    Clear();
}

void DroneCollectablesController::StartByPhase() { started_ = true; }

void DroneCollectablesController::StopByPhase() {
    started_ = false;
    Clear();
}

void DroneCollectablesController::Clear() {
    for (const Ref<Baloon>& baloon : spawned_)
        if (Baloon* b = baloon.Get(); b && b->IsAlive()) engine().Destroy(b->gameObject());
    spawned_.clear();
}

std::vector<Baloon*> DroneCollectablesController::Baloons() const {
    std::vector<Baloon*> alive;
    for (const Ref<Baloon>& baloon : spawned_)
        if (Baloon* b = baloon.Get(); b && b->IsAlive()) alive.push_back(b);
    return alive;
}

bool DroneCollectablesController::SpawnsRandomly() const {
    return started_ && (drone_pattern::Is(spawnPattern_, drone_pattern::kRandom) || drone_pattern::IsBossMode(spawnPattern_));
}

void DroneCollectablesController::Update() {
    // Entries gone (vanished, popped and removed) leave the list.
    std::erase_if(spawned_, [](const Ref<Baloon>& b) { return !b.IsAlive(); });
    if (!SpawnsRandomly()) return;
    const double now = engine().time().Now();
    // Zero stands for no spawn yet, and then half the interval is enough: at difficulty 5 about
    // 3.17 seconds on the engine's clock instead of 6.33.
    const double interval = static_cast<double>(lastSpawnTime_ == 0.0 ? spawnBaloonEvery / 2.0f : spawnBaloonEvery);
    if (now <= lastSpawnTime_ + interval) return;
    lastSpawnTime_ = now;
    SpawnRandomBaloon();
}

std::optional<Vec2> DroneCollectablesController::RandomPlace() {
    const Arena* arena = arena_.Get();
    const DronePlayerController* player = player_.Get();
    if (!arena || !player) return std::nullopt;
    const Vec2 half = arena->size * (kSpawnArea / 2.0f);
    // The drone's place is brought into the arena's frame, the one the drawn x and y are in;
    // otherwise an arena off the origin would shift the distance test.
    const Vec3 drone = arena->transform().InverseTransformPoint(player->transform().Position());
    Random& random = engine().random();
    // Each axis on its own: a place is refused only for being too near the drone on that axis.
    auto draw = [&](float halfExtent, float avoid) -> std::optional<float> {
        // The negated comparison also refuses NaN, which a plain "less than 0" test would let
        // through.
        if (!(halfExtent >= 0.0f) || !std::isfinite(halfExtent)) return std::nullopt;
        // The tries are bounded because an axis may have no valid value: with a half extent of 1
        // and the drone at 0, no draw is ever 2 away.
        for (int i = 0; i < kPositionAttempts; ++i) {
            const float v = random.Range(-halfExtent, halfExtent);
            if (std::fabs(avoid - v) >= kMinDistanceFromDrone) return v;
        }
        return std::nullopt;
    };
    const std::optional<float> x = draw(half.x, drone.x);
    if (!x) return std::nullopt;
    const std::optional<float> y = draw(half.y, drone.y);
    if (!y) return std::nullopt;
    return Vec2{*x, *y};
}

void DroneCollectablesController::SpawnRandomBaloon() {
    const std::optional<Vec2> place = RandomPlace();
    if (!place) {
        // No room away from the drone: this spawn is skipped, its interval still counted.
        if (!noRoomWarned_) engine().log().Warning("no room for a balloon away from the drone");
        noRoomWarned_ = true;
        return;
    }
    const Arena& arena = *arena_.Get();
    Spawn(arena.transform().TransformPoint({place->x, place->y, 0.0f}), true);
}

void DroneCollectablesController::Spawn(Vec3 worldPlace, bool hasLifeTime) {
    Arena& arena = Required(arena_, "the balloons have no arena");
    GameObject& object = engine().Instantiate(baloonPrefab, &arena.transform());
    Baloon& baloon = Required(Ref<Baloon>(object.GetComponent<Baloon>()), "the balloon template has no Baloon");
    baloon.Initialize(hasLifeTime, baloonLifetime);
    baloon.OnBaloonCollected.Subscribe(this, &DroneCollectablesController::Baloon_OnBaloonCollected);
    Transform& t = object.transform();
    // Only x and y come from the caller; the depth stays as instantiating left it, so the 0 passed
    // as z has no effect.
    t.SetPosition({worldPlace.x, worldPlace.y, t.Position().z});
    OnBaloonSpawned.Raise();
    spawned_.push_back(baloon);
}

void DroneCollectablesController::StartBaloonSpawnInPattern() {
    spawnedBaloons_ = 0;
    baloonPositions_.clear();
    const Vec3 centre = transform().Position();
    // The first balloon sits at the top (90°). Clockwise the second is at 60°, that is 2 right of
    // and about 3.46 above the centre; twelve steps of 30° close the ring.
    const float turn = drone_pattern::Is(spawnPattern_, drone_pattern::kCircleCounterclockwise) ? 30.0f : -30.0f;
    for (int i = 0; i < kBaloonsPerWave; ++i) {
        const float radians = (90.0f + static_cast<float>(i) * turn) * math::kDegToRad;
        baloonPositions_.push_back({centre.x + kCircleRadius * std::cos(radians), centre.y + kCircleRadius * std::sin(radians)});
    }
    // A restart during the pause must drop the waiting routine, or two of them would each spawn a
    // first balloon.
    StopRoutine(kWaveRoutine);
    StartRoutine(WaveRoutine(), kWaveRoutine);
}

Routine DroneCollectablesController::WaveRoutine() {
    engine().log().Info("Finished Wave");
    co_await Seconds(kWavePauseSeconds);
    OnWillStartWave.Raise(kWaveAnnouncedSeconds);
    engine().log().Info("Will Start Wave");
    co_await Seconds(kWaveAnnouncedSeconds);
    SpawnCircleBaloon();
}

void DroneCollectablesController::SpawnCircleBaloon() {
    // Reached on the pop of the twelfth balloon: the counter is then 12, and the next wave begins
    // with its pause.
    if (spawnedBaloons_ >= kBaloonsPerWave || spawnedBaloons_ >= static_cast<int>(baloonPositions_.size())) {
        engine().log().Info("FINISHED SPAWNING PATTERN");
        StartBaloonSpawnInPattern();
        return;
    }
    const Vec2 at = baloonPositions_[static_cast<std::size_t>(spawnedBaloons_)];
    ++spawnedBaloons_;
    // Without a lifetime the balloon waits to be popped; the chain depends on it, since only a pop
    // calls for the next one.
    Spawn({at.x, at.y, 0.0f}, false);
}

void DroneCollectablesController::Baloon_OnBaloonCollected(int instanceId, Vec3 at) {
    if (drone_pattern::IsCircle(spawnPattern_)) {
        SpawnCircleBaloon();
    } else if (SpawnsRandomly()) {
        // The interval restarts at the pop, so the timer does not add another balloon right after
        // this replacement.
        lastSpawnTime_ = engine().time().Now();
        SpawnRandomBaloon();
    }
    OnBaloonCollected.Raise(instanceId, at);
}

}  // namespace ruvo
