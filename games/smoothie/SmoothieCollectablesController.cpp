/*
 * Feeds fruit into the arena and wires each one to its listeners. MatchStarted must come first: it
 * stores the arena that SpawnStep, Spawn and LineX depend on, then derives the lines, speed, scale
 * and wave from the scene and the difficulty. SpawnStep then compares the last fruit with the
 * spawn point and calls Spawn when there is room. What the fruit report comes back through
 * CollectableCollected and Missed.
 */
#include "games/smoothie/SmoothieCollectablesController.h"

#include <cmath>
#include <optional>

#include "collectables/StreamSpacing.h"
#include "games/smoothie/SmoothieCollectable.h"
#include "games/smoothie/SmoothieMatch.h"
#include "input/Arena.h"
#include "input/RangeTransformer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Numeric.h"
#include "platform/Spawn.h"

namespace ruvo {

void SmoothieCollectablesController::MatchStarted(const GameContext<SmoothieTypes>& context) {
    arena_ = context.Area();
    collectionX_ = LineX(ReadyForCollectionPosX, collectionX_);
    missX_ = LineX(MissCollectionPosX, missX_);
    StartSpawning();

    // TruncateToInt keeps 1e30 and NaN sane; the remap clamps to the range.
    const float level = static_cast<float>(TruncateToInt(context.Config().difficulty));
    const auto byLevel = [level](float atMin, float atMax) {
        return RangeTransformer::TransformRange(level, GameConfig::DifficultyMin, GameConfig::DifficultyMax, atMin,
                                                atMax);
    };
    moveSpeed_ = byLevel(minSpeed, maxSpeed);
    // The sizes are passed largest first, so fruit shrink as the level rises. A difficulty of 10.7
    // becomes level 10 and gives speed 11, with scale 0.2 and frequency 2 by default.
    collectableScale_ = byLevel(maxCollectableSize, minCollectableSize);
    frequency_ = byLevel(minSineSpeed, maxSineSpeed);
}

float SmoothieCollectablesController::LineX(const Ref<GameObject>& marker, float fallback) const {
    const GameObject* line = marker.Get();
    const Arena* area = arena_.Get();
    if (!line || !area) {
        engine().log().Warning("smoothie spawner '{}': a line marker is missing, the line stays at {}", Name(), fallback);
        return fallback;
    }
    // The markers may hang anywhere in the scene, while fruit move in local x under the arena, so
    // the marker's world position is converted first.
    return area->transform().InverseTransformPoint(line->transform().Position()).x;
}

float SmoothieCollectablesController::SpawnX() const {
    const Arena* area = arena_.Get();
    return (area ? area->Width() * 0.5f : 0.0f) + kSpawnBeyondArena;
}

void SmoothieCollectablesController::SpawnStep() {
    if (!arena_) return;
    const SmoothieCollectable* last = lastSpawnGo_.IsAlive() ? lastSpawnGo_.Get() : nullptr;
    std::optional<Vec2> lastAt;
    if (last) lastAt = Vec2{last->transform().LocalPosition().x, 0.0f};
    // Both points have y 0, so the wave's height does not count towards the gap. In an arena 16
    // wide fruit start at x 12: a last fruit at 10.7 blocks the next, one at 10.5 does not.
    if (StreamSpacing{kSpacing, true, false}.Due(lastAt, {SpawnX(), 0.0f})) Spawn();
}

void SmoothieCollectablesController::Spawn() {
    if (CollectablePrefabs.empty()) return;
    const float x = SpawnX();
    const float y = SpawnYAt(engine().time().Now());
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const Template& from = CollectablePrefabs[engine().random().Index(CollectablePrefabs.size())];
    SmoothieCollectable* fruit = InstantiateWith<SmoothieCollectable>(engine(), from, &arena_->transform());
    if (!fruit) {
        // The last fruit is not updated here, so the next step tries again; warning once keeps the
        // log from filling.
        warned_.Warn(engine().log(), fmt::format("smoothie spawner '{}': fruit template '{}' has no SmoothieCollectable",
                                                 Name(), from.name));
        return;
    }
    GameObject& object = fruit->gameObject();
    Transform& t = object.transform();
    // The template's own z is kept, so its depth within the arena stays as the scene set it.
    t.SetLocalPosition({x, y, t.LocalPosition().z});
    t.SetLocalScale({collectableScale_, collectableScale_, 1.0f});
    Track(object);
    lastSpawnGo_ = fruit;
    fruit->Initialize(moveSpeed_, collectionX_, missX_);
    Watch(*fruit);
    fruit->OnCollectableMissed.Subscribe(this, &SmoothieCollectablesController::Missed);
}

void SmoothieCollectablesController::CollectableCollected(BaseCollectable& item) {
    // It hears only the fruit it spawned. A fading fruit stays in the live list, so a set's end
    // clears it with the rest.
    static_cast<SmoothieCollectable&>(item).FadeOut();
    BaseCollectablesController::CollectableCollected(item);
}

}  // namespace ruvo
