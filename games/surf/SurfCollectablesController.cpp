#include "games/surf/SurfCollectablesController.h"

#include <algorithm>
#include <cmath>

#include "collectables/StreamSpacing.h"
#include "games/surf/SurfCollectable.h"
#include "games/surf/SurfEnemy.h"
#include "games/surf/SurfMatch.h"
#include "games/surf/SurfPlayerController.h"
#include "input/Arena.h"
#include "input/RangeTransformer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Numeric.h"
#include "platform/Spawn.h"
#include "presentation/scenery/TemplateMeasure.h"

namespace ruvo {
namespace {

// A distribution share in [0, 1]; one that is not a number counts as none.
float Share(float v) { return std::isfinite(v) ? math::Clamp(v, 0.0f, 1.0f) : 0.0f; }

// The swing's ends: the mirror point counts from this share of the amplitude on.
constexpr float kSwingEndShare = 0.9f;

}  // namespace

void SurfCollectablesController::MatchStarted(const GameContext<SurfTypes>& context) {
    Arena& area = context.Area();
    arena = area;
    if (GameObject* marker = ReadyForCollectionPosY.Get()) {
        collectionY_ = area.transform().InverseTransformPoint(marker->transform().Position()).y;
    } else {
        engine().log().Warning("surf spawner '{}': no collection line marker, the line stays at {}", Name(),
                               collectionY_);
    }
    StartSpawning();

    const SurfGameConfig& config = context.Config();
    difficulty_ = config.difficulty;
    // Speed and frequency step with whole difficulty levels; TruncateToInt keeps 1e30 sane.
    const float level = static_cast<float>(TruncateToInt(config.difficulty));
    moveSpeed_ = RangeTransformer::TransformRange(level, GameConfig::DifficultyMin, GameConfig::DifficultyMax,
                                                  minSpeed, maxSpeed);
    sineFrequency_ =
        RangeTransformer::TransformRange(level, GameConfig::DifficultyMin, GameConfig::DifficultyMax, 1.0f, 2.5f);
    width_ = SurfPlayerController::ARENA_WIDTH_FACTOR * area.Width();
    const float left = Share(config.distributionLeft);
    const float right = Share(config.distributionRight);
    sineAmplitude_ = std::min(left, right) * width_ / 2.0f;
    xTranslate_ = (right - left) * width_ / 2.0f;

    enemySizes_.clear();
    for (const Template& enemy : enemyTemplates) enemySizes_.push_back(MeasureTemplateSprite(engine(), enemy, transform()));
}

float SurfCollectablesController::SpawnY() const {
    const Arena* area = arena.Get();
    return (area ? area->Height() * 0.5f : 0.0f) + kSpawnAboveArena;
}

SinePath SurfCollectablesController::Path() const { return {OwnX() + xTranslate_, sineAmplitude_, sineFrequency_}; }

float SurfCollectablesController::PathX(double t) const { return Path().At(t); }

float SurfCollectablesController::OwnX() const {
    const Vec3 own = transform().Position();
    const Arena* area = arena.Get();
    return area ? area->transform().InverseTransformPoint(own).x : own.x;
}

void SurfCollectablesController::Update() {
    collectEffects_.TakeBackFinished();
    BaseCollectablesController::Update();
}

void SurfCollectablesController::SpawnStep() {
    if (!arena || !ShouldSpawn()) return;
    SpawnCollectable();
    if (difficulty_ > kEnemiesAboveDifficulty) TrySpawnEnemy();
}

bool SurfCollectablesController::ShouldSpawn() const {
    const SurfCollectable* last = lastSpawnItem_.Get();
    if (!last || !lastSpawnItem_.IsAlive()) return true;
    const Vec3 at = last->transform().LocalPosition();
    return StreamSpacing{kItemSpacing, true, true}.Due(Vec2{at.x, at.y}, {PathX(engine().time().Now()), SpawnY()});
}

void SurfCollectablesController::SpawnCollectable() {
    if (itemTemplates.empty()) return;
    const float x = PathX(engine().time().Now());
    const float y = SpawnY();
    // A path or arena that is not a number has no place to put an item.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const Template& from = itemTemplates[engine().random().Index(itemTemplates.size())];
    SurfCollectable* item = InstantiateWith<SurfCollectable>(engine(), from, &arena->transform());
    if (!item) {
        warned_.Warn(engine().log(),
                     fmt::format("surf spawner '{}': item template '{}' has no SurfCollectable", Name(), from.name));
        return;
    }
    GameObject& object = item->gameObject();
    Track(object);
    item->Initialize(moveSpeed_, collectionY_);
    Watch(*item);
    object.transform().SetLocalPosition({x, y, object.transform().LocalPosition().z});
    lastSpawnItem_ = item;
}

void SurfCollectablesController::TrySpawnEnemy() {
    if (enemyTemplates.empty()) return;
    const std::size_t pick = engine().random().Index(enemyTemplates.size());
    if (pick >= enemySizes_.size()) return;  // templates added after the match started
    const float halfHeight = enemySizes_[pick].y / 2.0f;
    const float enemyWidth = enemySizes_[pick].x;
    const float spawnY = SpawnY();

    // The last enemy must have come down into view.
    if (const SurfEnemy* last = lastSpawnEnemy_.Get(); last && lastSpawnEnemy_.IsAlive())
        if (!(std::fabs(last->transform().LocalPosition().y + lastEnemyHalfHeight_) < spawnY)) return;

    // Opposite the path, and only near the ends of the swing. A swing of no width has no
    // ends: its mirror point at the centre would put the enemy on the item path.
    const float x0 = OwnX();
    const float mirror = SinePath{x0, sineAmplitude_, sineFrequency_}.MirrorAt(engine().time().Now());
    if (!(std::fabs(mirror) >= kSwingEndShare * sineAmplitude_) || mirror == 0.0f) return;

    float candidate = mirror;
    if (sineAmplitude_ < 2.0f * enemyWidth) {
        // A narrow swing leaves no room beside the path: push the enemy further out, less so at
        // higher difficulty.
        const float push = RangeTransformer::TransformRange(difficulty_, GameConfig::DifficultyMin,
                                                            GameConfig::DifficultyMax, 2.5f, 1.6f);
        candidate = mirror > 0.0f ? mirror + push : mirror - push;
    }
    const float x = candidate + xTranslate_;
    const float y = spawnY + halfHeight;
    if (!std::isfinite(x) || !std::isfinite(y) || !(std::fabs(x) <= x0 + width_ / 2.0f)) return;

    SurfEnemy* enemy = InstantiateWith<SurfEnemy>(engine(), enemyTemplates[pick], &arena->transform());
    if (!enemy) {
        warned_.Warn(engine().log(), fmt::format("surf spawner '{}': enemy template '{}' has no SurfEnemy", Name(),
                                                 enemyTemplates[pick].name));
        return;
    }
    GameObject& object = enemy->gameObject();
    Track(object);
    lastSpawnEnemy_ = enemy;
    lastEnemyHalfHeight_ = halfHeight;
    object.transform().SetLocalPosition({x, y, object.transform().LocalPosition().z});
    enemy->Initialize(moveSpeed_);
    WatchHits(enemy->OnHitPlayer);
}

void SurfCollectablesController::CollectableCollected(BaseCollectable& item) {
    // It hears only the items it spawned, and it spawns only SurfCollectables.
    const auto& caught = static_cast<const SurfCollectable&>(item);
    collectEffects_.Play(collectFXpool, caught.transform().Position(), caught.collectFxColorA);
    BaseCollectablesController::CollectableCollected(item);
}

}  // namespace ruvo
