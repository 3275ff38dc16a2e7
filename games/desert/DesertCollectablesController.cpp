/*
 * Spawns Desert's items and enemies and clears them when a set or the match ends. MatchStartedWith
 * derives speed, sizes and wave from the difficulty, and SetStarted repeats only the spawning.
 * SpawnStep feeds both streams: an item goes out once the last one has left enough room, and only
 * that moment can also bring an enemy. The references to the last item and the last enemy carry
 * the spacing from step to step, and Clear drops them so that a new set starts afresh.
 */
#include "games/desert/DesertCollectablesController.h"

#include <cmath>

#include "collectables/StreamSpacing.h"
#include "games/desert/DesertCollectable.h"
#include "games/desert/DesertEnemy.h"
#include "games/desert/DesertGameConfig.h"
#include "games/desert/DesertPlayerController.h"
#include "input/Arena.h"
#include "input/RangeTransformer.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Numeric.h"
#include "platform/Spawn.h"
#include "presentation/scenery/TemplateMeasure.h"

namespace ruvo {

namespace {

// A collected item comes this much towards the viewer and grows so on its way to the score.
constexpr float kFlightLift = 1.0f;
constexpr float kFlightGrowth = 1.25f;
constexpr float kArrived = 0.1f;

// Maps a level to a..b; a may be the larger, as for the item size, which shrinks as the level
// rises.
float ByLevel(float level, float a, float b) {
    return RangeTransformer::TransformRange(level, GameConfig::DifficultyMin, GameConfig::DifficultyMax, a, b);
}

}  // namespace

void DesertCollectablesController::MatchStartedWith(Arena& arena, GameMatch& match, PlayerController& player) {
    arena_ = arena;
    // The cast gives null for another kind of player, and enemies then take 0 as the ground
    // height.
    player_ = dynamic_cast<DesertPlayerController*>(&player);
    if (const GameObject* line = ReadyForCollectionPosX.Get()) collectionX_ = line->transform().Position().x;
    difficulty_ = static_cast<const DesertGameConfig&>(match.config()).difficulty;
    // The mappings step with whole levels; TruncateToInt keeps 1e30 sane.
    const float level = static_cast<float>(TruncateToInt(difficulty_));
    // Level 4 is a third of the way from 1 to 10, so the speed is 2 + 9 / 3 = 5.
    moveSpeed_ = ByLevel(level, minSpeed, maxSpeed);
    collectableScale_ = ByLevel(level, maxCollectableSize, minCollectableSize);
    enemyScale_ = ByLevel(level, minEnemySizeMultiplier, maxEnemySizeMultiplier);
    frequency_ = ByLevel(level, minSineSpeed, maxSineSpeed);
    enemySizes_.clear();
    // Kept index for index with EnemyPrefabs, because TrySpawnEnemy looks a size up by the
    // template it picked.
    for (const Template& enemy : EnemyPrefabs) enemySizes_.push_back(MeasureTemplateSprite(engine(), enemy, transform()));
    StartSpawning();
    PreSpawn();
}

void DesertCollectablesController::SetStarted() {
    StartSpawning();
    PreSpawn();
}

float DesertCollectablesController::SpawnX() const {
    const Arena* area = arena_.Get();
    return (area ? area->Width() / 2.0f : 0.0f) + kSpawnBeyondArena;
}

void DesertCollectablesController::PreSpawn() {
    // Written as a negated test so that a NaN difficulty also gets no row.
    if (!(difficulty_ <= kLowDifficulty)) return;
    const float spawnX = SpawnX();
    // Runs from the arena's middle to the right: with a spawn x of 14 the last item is number 15,
    // at 13.5. Going in that order leaves the rightmost item as the last spawned, from which the
    // stream measures its next gap.
    for (int i = 0;; ++i) {
        const float x = static_cast<float>(i) * kItemSpacing;
        if (!(x < spawnX)) break;
        SpawnAt(x, baseSpawnY);
    }
}

void DesertCollectablesController::SpawnStep() {
    if (!arena_) return;
    const GameObject* last = lastSpawnGo_.IsAlive() ? lastSpawnGo_.Get() : nullptr;
    const float spawnX = SpawnX();
    std::optional<Vec2> lastAt;
    if (last) lastAt = Vec2{last->transform().LocalPosition().x, last->transform().LocalPosition().y};
    if (!StreamSpacing{kItemSpacing, true, false}.Due(lastAt, {spawnX, 0.0f})) return;
    const float waveY = Wave().At(engine().time().Now());
    SpawnAt(spawnX, waveY);
    // A difficulty of 3.5 brings enemies, although the speed and size mappings treat it as 3.
    if (difficulty_ > kLowDifficulty) TrySpawnEnemy(waveY);
}

void DesertCollectablesController::SpawnAt(float x, float y) {
    Arena* area = arena_.Get();
    if (!area || CollectablePrefabs.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
    const Template& from = CollectablePrefabs[engine().random().Index(CollectablePrefabs.size())];
    DesertCollectable* item = InstantiateWith<DesertCollectable>(engine(), from, &area->transform());
    if (!item) return;
    GameObject& object = item->gameObject();
    object.transform().SetLocalPosition({x, y, object.transform().LocalPosition().z});
    lastSpawnGo_ = object;
    Track(object);
    object.transform().SetLocalScale({collectableScale_, collectableScale_, 0.0f});
    item->Initialize(moveSpeed_, collectionX_);
    Watch(*item);
}

void DesertCollectablesController::TrySpawnEnemy(float waveY) {
    Arena* area = arena_.Get();
    if (!area || EnemyPrefabs.empty()) return;
    const std::size_t pick = engine().random().Index(EnemyPrefabs.size());
    if (pick >= enemySizes_.size()) return;  // templates added after the match started
    const Vec2 size = enemySizes_[pick];
    const float spawnX = SpawnX();
    // The distance to the last enemy must exceed the picked one's width before enemyScale_ is
    // applied.
    if (const GameObject* last = lastSpawnEnemy_.IsAlive() ? lastSpawnEnemy_.Get() : nullptr)
        if (!(std::fabs(last->transform().LocalPosition().x - spawnX) > size.x)) return;
    // With amplitude 2 and the wave centred on 0, the height must be at least 1.9, so an enemy
    // starts beneath an item near the top of the wave.
    if (!(waveY >= kCrestShare * amplitude)) return;

    const float groundY = player_ ? player_->GroundY() : 0.0f;
    DesertEnemy* enemy = InstantiateWith<DesertEnemy>(engine(), EnemyPrefabs[pick], &area->transform());
    if (!enemy) return;
    GameObject& object = enemy->gameObject();
    Transform& placed = object.transform();
    placed.SetLocalPosition({spawnX, groundY, placed.LocalPosition().z});
    lastSpawnEnemy_ = object;
    Track(object);
    enemy->Initialize(moveSpeed_);
    WatchHits(enemy->OnHitPlayer);
    placed.SetLocalScale(placed.LocalScale() * enemyScale_);
    // Placed again now that the scale is known: a picture 2 high at scale 0.5 is raised by 0.5,
    // which puts the foot of a picture centred on its origin on the ground.
    placed.SetLocalPosition({spawnX, groundY + size.y * enemyScale_ / 2.0f, placed.LocalPosition().z});
}

void DesertCollectablesController::Clear() {
    StopAndClear();
    lastSpawnGo_ = {};
    lastSpawnEnemy_ = {};
}

void DesertCollectablesController::CollectableCollected(BaseCollectable& item) {
    GameObject& object = item.gameObject();
    // Untracked before the flight starts, so that a clear no longer removes the item on its way to
    // the score.
    Untrack(object.InstanceId());
    StartRoutine(FlyToScore(Ref<GameObject>(object)));
    BaseCollectablesController::CollectableCollected(item);
}

void DesertCollectablesController::EnemyHitPlayer(int instanceId, std::string_view tag) {
    // The enemy runs on to its exit, but a clear no longer removes it.
    Untrack(instanceId);
    BaseCollectablesController::EnemyHitPlayer(instanceId, tag);
}

Routine DesertCollectablesController::FlyToScore(Ref<GameObject> item) {
    if (!item.IsAlive()) co_return;
    Transform& flying = item->transform();
    const Vec3 start = flying.LocalPosition();
    const float z = start.z - kFlightLift;
    flying.SetLocalPosition({start.x, start.y, z});
    flying.SetLocalScale(flying.LocalScale() * kFlightGrowth);
    for (;;) {
        co_await NextFixedStep{};
        if (!item.IsAlive()) co_return;
        const GameObject* target = CollectTarget.Get();
        const Vec3 at = item->transform().LocalPosition();
        // The target is read again on each step, so the item follows it if it moves. Without a
        // target the goal is the item's own place, and it is destroyed on the first step.
        const Vec2 goal = target ? Vec2{target->transform().LocalPosition().x, target->transform().LocalPosition().y}
                                 : Vec2{at.x, at.y};
        const Vec2 next = math::MoveTowards(Vec2{at.x, at.y}, goal, collectMoveSpeed * engine().time().DeltaTime());
        item->transform().SetLocalPosition({next.x, next.y, z});
        if (std::fabs(next.x - goal.x) < kArrived && std::fabs(next.y - goal.y) < kArrived) {
            engine().Destroy(*item);
            co_return;
        }
    }
}

}  // namespace ruvo
