/*
 * Spawns a plain match's stream of items and enemies, and flies collected items to the score.
 * MatchStartedWith turns the difficulty into speed, scales and frequency, which each later spawn
 * reads, so it has to come first. SpawnStep then places items along a sine wave and, above the low
 * difficulty, offers an enemy at the mirrored height of the same moment. Spawned objects are
 * tracked until they are collected or hit the player, and the last item and last enemy are
 * remembered to keep the next ones at a distance.
 */
#include "games/scuba/ScubaCollectablesController.h"

#include <cmath>

#include "games/scuba/ScubaCollectable.h"
#include "games/scuba/ScubaEnemy.h"
#include "games/scuba/ScubaGameConfig.h"
#include "input/Arena.h"
#include "input/RangeTransformer.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Numeric.h"
#include "platform/Spawn.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/TemplateMeasure.h"
#include "training/TrainingRoute.h"

namespace ruvo {

namespace {

constexpr float kArrived = 0.1f;

float ByLevel(float level, float a, float b) {
    return RangeTransformer::TransformRange(level, GameConfig::DifficultyMin, GameConfig::DifficultyMax, a, b);
}

// Half the width of the picture itself, whatever the object's scale.
float HalfPictureWidth(const SpriteRenderer* picture) { return picture ? picture->size.x / 2.0f : 0.0f; }

}  // namespace

void ScubaCollectablesController::MatchStartedWith(Arena& arena, GameMatch& match, PlayerController& /*player*/) {
    arena_ = arena;
    match_ = match;
    // Without a line object the collection x keeps the value it had before.
    if (const GameObject* line = ReadyForCollectionPosX.Get()) collectionX_ = line->transform().Position().x;
    const auto& config = static_cast<const ScubaGameConfig&>(match.config());
    difficulty_ = config.difficulty;
    // The mappings step with whole levels; TruncateToInt keeps 1e30 sane.
    const float level = static_cast<float>(TruncateToInt(difficulty_));
    moveSpeed_ = ByLevel(level, minSpeed, maxSpeed);
    collectableScale_ = ByLevel(level, minCollectableSize, maxCollectableSize);
    enemyScale_ = ByLevel(level, minEnemySize, maxEnemySize);
    frequency_ = ByLevel(level, kMinFrequency, kMaxFrequency);
    // From the magnitude, so a second match of either direction has its own centre.
    baseSpawnY_ = config.IsMoveDirectionUp() ? kBaseSpawnOffset : -kBaseSpawnOffset;
    // Sizes are matched to EnemyPrefabs by index, so the list is emptied and refilled in the same
    // order for each match.
    enemySizes_.clear();
    for (const Template& enemy : EnemyPrefabs) enemySizes_.push_back(MeasureTemplateSprite(engine(), enemy, transform()));
    StartSpawning();
    PreSpawn();
}

// Starts again with the speed, scales and base height of the last MatchStartedWith; PreSpawn does
// nothing while no match is set.
void ScubaCollectablesController::SetStarted() {
    StartSpawning();
    PreSpawn();
}

// Half the arena's width plus a margin: an arena 20 wide gives 10 + kSpawnBeyondArena. The result
// is used as a local x under the arena.
float ScubaCollectablesController::SpawnX() const {
    const Arena* area = arena_.Get();
    return (area ? area->Width() / 2.0f : 0.0f) + kSpawnBeyondArena;
}

// Fills the water from x 0 up to, but not including, the spawn x, so a low-difficulty match has
// items ahead at once. It is the counterpart of the enemy test in SpawnStep: a difficulty gets
// either this head start or enemies, not both.
void ScubaCollectablesController::PreSpawn() {
    const GameMatch* match = match_.Get();
    if (!match || RouteOf(match->config().trainingType) != TrainingRoute::Plain) return;
    if (!(difficulty_ <= kLowDifficulty)) return;
    const float spawnX = SpawnX();
    for (int i = 0;; ++i) {
        const float x = static_cast<float>(i) * kPreSpawnSpacing;
        if (!(x < spawnX)) break;
        SpawnAt(x, baseSpawnY_);
    }
}

void ScubaCollectablesController::SpawnStep() {
    const GameMatch* match = match_.Get();
    if (!arena_ || !match || RouteOf(match->config().trainingType) != TrainingRoute::Plain) return;
    const float spawnX = SpawnX();
    // The gap runs from the last item's right edge, taken at its unscaled picture width: with
    // spawn x 12 and a picture 2 wide at x 9, the edge is 10 and the gap 2. If that item is gone,
    // the next one spawns without waiting.
    if (const SpriteRenderer* last = lastSpawnItem_.IsAlive() ? lastSpawnItem_.Get() : nullptr) {
        const float lastEdge = last->transform().LocalPosition().x + HalfPictureWidth(last);
        if (!(std::fabs(spawnX - lastEdge) > kItemGap)) return;
    }
    // One time serves both calls, so the enemy's mirrored height belongs to the same point of the
    // wave as the item's.
    const double now = engine().time().Now();
    SpawnAt(spawnX, Wave().At(now));
    if (difficulty_ > kLowDifficulty) TrySpawnEnemy(now);
}

void ScubaCollectablesController::SpawnAt(float x, float y) {
    Arena* area = arena_.Get();
    if (!area || CollectablePrefabs.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
    const Template& from = CollectablePrefabs[engine().random().Index(CollectablePrefabs.size())];
    ScubaCollectable* item = InstantiateWith<ScubaCollectable>(engine(), from, &area->transform());
    if (!item) return;
    GameObject& object = item->gameObject();
    // Only x and y are set; z stays as the template has it.
    object.transform().SetLocalPosition({x, y, object.transform().LocalPosition().z});
    Track(object);
    lastSpawnItem_ = object.GetComponent<SpriteRenderer>();
    object.transform().SetLocalScale({collectableScale_, collectableScale_, 0.0f});
    item->Initialize(moveSpeed_, collectionX_);
    Watch(*item);
}

void ScubaCollectablesController::TrySpawnEnemy(double now) {
    Arena* area = arena_.Get();
    if (!area || EnemyPrefabs.empty()) return;
    const SinePath wave = Wave();
    // Enemies come only near the wave's crests and troughs, where item and mirrored height lie far
    // apart. With an amplitude of 2 and a share of 0.5, the offset must be at least 1 either way.
    if (std::fabs(wave.Offset(now)) < kCrestShare * amplitude) return;
    const GameObject* last = lastSpawnEnemy_.IsAlive() ? lastSpawnEnemy_.Get() : nullptr;
    const float lastHalf = last ? HalfPictureWidth(last->GetComponent<SpriteRenderer>()) : 0.0f;
    const std::size_t pick = engine().random().Index(EnemyPrefabs.size());
    if (pick >= enemySizes_.size()) return;  // templates added after the match started
    const float spawnX = SpawnX();
    if (last && !(std::fabs(last->transform().LocalPosition().x + lastHalf) < spawnX - enemySizes_[pick].x / 2.0f)) return;

    float y = wave.MirrorAt(now);
    // Pulls the enemy towards the base line from either side: with the base at 1 and a pull of
    // 0.5, a mirrored height of 3 becomes 2.5 and one of -1 becomes -0.5.
    y += y < baseSpawnY_ ? kEnemyTowardsCentre : -kEnemyTowardsCentre;
    ScubaEnemy* enemy = InstantiateWith<ScubaEnemy>(engine(), EnemyPrefabs[pick], &area->transform());
    if (!enemy) return;
    GameObject& object = enemy->gameObject();
    Transform& placed = object.transform();
    placed.SetLocalPosition({spawnX, y, placed.LocalPosition().z});
    Track(object);
    lastSpawnEnemy_ = object;
    enemy->Initialize(moveSpeed_);
    WatchHits(enemy->OnHitPlayer);
    placed.SetLocalScale({enemyScale_, enemyScale_, 0.0f});
}

void ScubaCollectablesController::Clear() {
    StopAndClear();
    // The last item may have been collected and so untracked, which is why it is destroyed here by
    // itself. Its life is checked after StopAndClear, as that may have ended it.
    if (SpriteRenderer* last = lastSpawnItem_.IsAlive() ? lastSpawnItem_.Get() : nullptr)
        engine().Destroy(last->gameObject());
    lastSpawnItem_ = {};
    lastSpawnEnemy_ = {};
}

void ScubaCollectablesController::CollectableCollected(BaseCollectable& item) {
    GameObject& object = item.gameObject();
    // From here the flight routine owns the item's end: it destroys the object on arrival.
    Untrack(object.InstanceId());
    StartRoutine(FlyToScore(Ref<GameObject>(object)));
    BaseCollectablesController::CollectableCollected(item);
}

void ScubaCollectablesController::EnemyHitPlayer(int instanceId, std::string_view tag) {
    // The enemy swims on to its exit, but a clear no longer removes it.
    Untrack(instanceId);
    BaseCollectablesController::EnemyHitPlayer(instanceId, tag);
}

// Moves the item one fixed step at a time, reading the target afresh so that a moving one is
// followed. The item may be destroyed between steps, hence the check after each wait. Without a
// target the goal is the item's own place, so it counts as arrived and is destroyed on the first
// step. Arrival compares x and y only, so a difference in depth can't hold it up.
Routine ScubaCollectablesController::FlyToScore(Ref<GameObject> item) {
    for (;;) {
        co_await NextFixedStep{};
        if (!item.IsAlive()) co_return;
        const GameObject* target = CollectTarget.Get();
        const Vec3 at = item->transform().Position();
        const Vec3 goal = target ? target->transform().Position() : at;
        const Vec3 next = math::MoveTowards(at, goal, kCollectMoveSpeed * engine().time().DeltaTime());
        item->transform().SetPosition(next);
        if (std::fabs(next.x - goal.x) < kArrived && std::fabs(next.y - goal.y) < kArrived) {
            engine().Destroy(*item);
            co_return;
        }
    }
}

}  // namespace ruvo
