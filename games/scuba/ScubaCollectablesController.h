// ScubaCollectablesController: the Scuba spawner, on the shared BaseCollectablesController,
// driven by the training controller. In a plain match it sends sea items in from the right
// along a sine wave, each 0.6 units plus half its picture's width after the last, and above
// difficulty 3 enemies on the wave's mirror image while the items are at the crest or the
// trough. At difficulty 3 or less each set starts with a straight row of items from the middle.
// A collected item flies to the score at a fixed speed.
//
// Everything it spawns lives under the arena (at the origin with unit scale, so world and
// arena coordinates agree). With d the difficulty truncated to a whole number, each of these is
// TransformRange(d, 1, 10, a, b):
//   moveSpeed 1.5 → 11   collectableScale 0.8 → 1.3   enemyScale 0.8 → 1.3   frequency 1 → 2.5
// Spawn x = W/2 + 6; wave y = baseSpawnY + amplitude × sin(time since start-up × frequency),
// with baseSpawnY 0.2 upwards and −0.2 downwards. The thresholds at 3 read the untruncated
// difficulty.
#pragma once

#include <vector>

#include "collectables/BaseCollectablesController.h"
#include "collectables/SinePath.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace ruvo {

class Arena;
class SpriteRenderer;

class ScubaCollectablesController : public BaseCollectablesController {
public:
    static constexpr float minSpeed = 1.5f;
    static constexpr float maxSpeed = 11.0f;
    static constexpr float kMinFrequency = 1.0f;
    static constexpr float kMaxFrequency = 2.5f;
    /// The wave's centre's distance from the middle, above it upwards, below it downwards.
    static constexpr float kBaseSpawnOffset = 0.2f;
    static constexpr float kItemGap = 0.6f;
    static constexpr float kPreSpawnSpacing = 0.9f;
    static constexpr float kSpawnBeyondArena = 6.0f;
    /// At or below it each set starts with a row; above it enemies come.
    static constexpr float kLowDifficulty = 3.0f;
    /// Enemies start only while the wave is beyond this share of its amplitude.
    static constexpr float kCrestShare = 0.95f;
    /// Enemies come this much nearer the wave's centre than its mirror image.
    static constexpr float kEnemyTowardsCentre = 0.55f;
    /// Units per second of a collected item's flight to the score.
    static constexpr float kCollectMoveSpeed = 25.0f;

    /// Set with the scene.
    std::vector<Template> CollectablePrefabs;
    std::vector<Template> EnemyPrefabs;
    Ref<GameObject> CollectTarget;
    Ref<GameObject> ReadyForCollectionPosX;
    float minCollectableSize = 0.8f;
    float maxCollectableSize = 1.3f;
    float minEnemySize = 0.8f;
    float maxEnemySize = 1.3f;
    float amplitude = 2.0f;

    void MatchStartedWith(Arena& arena, GameMatch& match, PlayerController& player) override;
    void SetStarted() override;
    void SetEnded() override { Clear(); }
    void MatchEnded() override { Clear(); }
    float getMoveSpeed() const override { return moveSpeed_; }
    float getMaxMoveSpeed() const override { return maxSpeed; }
    float getMinMoveSpeed() const override { return minSpeed; }

    float baseSpawnY() const { return baseSpawnY_; }
    float collectableScale() const { return collectableScale_; }
    float enemyScale() const { return enemyScale_; }
    float frequency() const { return frequency_; }
    /// W/2 + 6, in the arena's frame.
    float SpawnX() const;

protected:
    void SpawnStep() override;
    void CollectableCollected(BaseCollectable& item) override;
    void EnemyHitPlayer(int instanceId, std::string_view tag) override;

private:
    SinePath Wave() const { return {baseSpawnY_, amplitude, frequency_}; }
    void PreSpawn();
    void SpawnAt(float x, float y);
    void TrySpawnEnemy(double now);
    void Clear();
    Routine FlyToScore(Ref<GameObject> item);

    Ref<Arena> arena_;
    Ref<GameMatch> match_;
    float difficulty_ = 0.0f;
    float moveSpeed_ = minSpeed;
    float collectableScale_ = 0.8f;
    float enemyScale_ = 0.8f;
    float frequency_ = kMinFrequency;
    float baseSpawnY_ = -kBaseSpawnOffset;
    float collectionX_ = 0.0f;
    std::vector<Vec2> enemySizes_;  // one per enemy template's picture, measured at match start
    Ref<SpriteRenderer> lastSpawnItem_;
    Ref<GameObject> lastSpawnEnemy_;
};

}  // namespace ruvo
