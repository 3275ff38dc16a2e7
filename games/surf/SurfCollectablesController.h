// SurfCollectablesController: the Surf spawner, on the shared BaseCollectablesController. While
// a match runs it sends a stream of items down a sideways-swinging sine path, about 0.9 units
// apart, and above difficulty 3 enemies on the far side of the swing near its ends. It passes on
// what its items and enemies report, playing a pooled burst where an item is caught before it
// passes the catch on.
//
// Everything it spawns lives under the arena, and every x and y here is in the arena's frame
// (the spawner's own x and the marker's y are read into it). With W = 0.9 × the arena width:
//   path      P(t) = x0 + xTranslate + sineAmplitude × sin(t × sineFrequency), t the game time
//   spawn     items at (P(now), spawnY), spawnY = arena height / 2 + 2
//   speed     TransformRange(d, 1, 10, 0.9, 5.5), d the difficulty with its fraction dropped
//   frequency TransformRange(d, 1, 10, 1, 2.5) radians per second
//   swing     L, R = distributionLeft, Right clamped to [0, 1]: sineAmplitude = min(L, R) × W/2,
//             xTranslate = (R - L) × W/2
// Every frame while started: when no item was spawned yet, or the last one is more than 0.9
// away from spawnY in y or from P(now) in x, a random item template is cloned; then, above
// difficulty 3, an enemy is tried (see TrySpawnEnemy). Every frame a finished burst goes back
// to the pool.
//
// An enemy template's picture is the SpriteRenderer on its root, sized by the root's scale; it
// is measured once per MatchStarted on a clone that never wakes.
#pragma once

#include <vector>

#include "collectables/BaseCollectablesController.h"
#include "collectables/SinePath.h"
#include "entry/GameContext.h"
#include "games/surf/SurfTypes.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "presentation/scenery/EffectPool.h"

namespace ruvo {

class Arena;
class ParticleSystem;
class SurfCollectable;
class SurfEnemy;

class SurfCollectablesController : public BaseCollectablesController {
public:
    /// Fall speed range, units per second.
    static constexpr float minSpeed = 0.9f;
    static constexpr float maxSpeed = 5.5f;
    /// Distance along the path between two items.
    static constexpr float kItemSpacing = 0.9f;
    /// Height of the spawn line above the arena's top edge.
    static constexpr float kSpawnAboveArena = 2.0f;
    /// Enemies come only when the configured difficulty is above this.
    static constexpr float kEnemiesAboveDifficulty = 3.0f;

    /// Set with the scene; each spawn clones one of them at random.
    std::vector<Template> itemTemplates;
    std::vector<Template> enemyTemplates;
    /// Its y is the collection line.
    Ref<GameObject> ReadyForCollectionPosY;
    /// Bursts played where items are caught; an entry whose object is inactive is free.
    std::vector<Ref<ParticleSystem>> collectFXpool;
    /// Parent of everything spawned; its size sets the path. Replaced at MatchStarted.
    Ref<Arena> arena;

    /// Starts spawning under the context's arena for its match: reads the collection line, the
    /// difficulty and the distribution. Items already in play stay. (The items know the player
    /// by his name.)
    void MatchStarted(const GameContext<SurfTypes>& context);

    /// Units per second; 5 before the first match.
    float getMoveSpeed() const override { return moveSpeed_; }
    float getMaxMoveSpeed() const override { return maxSpeed; }
    float getMinMoveSpeed() const override { return minSpeed; }
    float collectionY() const { return collectionY_; }
    /// Radians per second.
    float sineFrequency() const { return sineFrequency_; }
    float sineAmplitude() const { return sineAmplitude_; }
    float xTranslate() const { return xTranslate_; }
    /// The spawn line: arena height / 2 + 2 (0 + 2 without an arena).
    float SpawnY() const;
    /// The path's x at game time `t`.
    float PathX(double t) const;
    const Ref<SurfCollectable>& lastSpawnItem() const { return lastSpawnItem_; }
    const Ref<SurfEnemy>& lastSpawnEnemy() const { return lastSpawnEnemy_; }

protected:
    void Update() override;
    void SpawnStep() override;
    void CollectableCollected(BaseCollectable& item) override;

private:
    // The path as it stands: centred on the spawner's x plus xTranslate.
    SinePath Path() const;
    bool ShouldSpawn() const;
    void SpawnCollectable();
    // On the far side of the swing near one of its ends, once the last enemy is in view and
    // only within the width: mirror m = x0 - sineAmplitude × sin(now × sineFrequency), used when
    // |m| ≥ 0.9 × sineAmplitude (never at m = 0); a swing narrower than two enemy widths pushes
    // m outwards by TransformRange(difficulty, 1, 10, 2.5, 1.6); x = that + xTranslate, kept
    // only while |x| ≤ x0 + W/2; placed half its picture above spawnY.
    void TrySpawnEnemy();
    // The spawner's x in the arena's frame.
    float OwnX() const;

    float difficulty_ = 0.0f;
    float moveSpeed_ = 5.0f;
    float collectionY_ = 0.0f;
    float sineFrequency_ = 0.0f;
    float sineAmplitude_ = 0.0f;
    float xTranslate_ = 0.0f;
    float width_ = 0.0f;  // W: the share of the arena's width the path may use
    std::vector<Vec2> enemySizes_;  // one per enemy template's picture, measured at MatchStarted
    Ref<SurfCollectable> lastSpawnItem_;
    Ref<SurfEnemy> lastSpawnEnemy_;
    float lastEnemyHalfHeight_ = 0.0f;
    EffectPool collectEffects_;  // lends collectFXpool's bursts and takes them back
    WarnedOnce warned_;
};

}  // namespace ruvo
