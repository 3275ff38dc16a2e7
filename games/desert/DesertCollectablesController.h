// DesertCollectablesController: the Desert spawner, on the shared BaseCollectablesController,
// driven by the training controller. While spawning is on it sends a stream of items in from
// the right along a sine wave, about 0.9 units apart whatever their speed, and above difficulty
// 3 enemies on the ground while the wave is near its crest. At difficulty 3 or less each set
// starts with a straight row of items over the arena's right half. A collected item flies to
// the score display.
//
// Everything it spawns lives under the arena (at the origin with unit scale, so world and
// arena coordinates agree). With d the difficulty truncated to a whole number, each of these is
// TransformRange(d, 1, 10, a, b):
//   moveSpeed 2 → 11   collectableScale 0.4 → 0.2   enemyScale 0.5 → 1   frequency 1 → 2
// Spawn x = W/2 + 4; wave y = baseSpawnY + amplitude × sin(time since start-up × frequency).
// The thresholds at 3 read the untruncated difficulty.
#pragma once

#include <vector>

#include "collectables/BaseCollectablesController.h"
#include "collectables/SinePath.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace ruvo {

class Arena;
class DesertCollectable;
class DesertEnemy;
class DesertPlayerController;

class DesertCollectablesController : public BaseCollectablesController {
public:
    static constexpr float minSpeed = 2.0f;
    static constexpr float maxSpeed = 11.0f;
    static constexpr float minEnemySizeMultiplier = 0.5f;
    static constexpr float maxEnemySizeMultiplier = 1.0f;
    static constexpr float kItemSpacing = 0.9f;
    static constexpr float kSpawnBeyondArena = 4.0f;
    /// At or below it each set starts with a row; above it enemies come.
    static constexpr float kLowDifficulty = 3.0f;
    /// Enemies start only while the wave is above this share of its amplitude.
    static constexpr float kCrestShare = 0.95f;

    /// Set with the scene.
    std::vector<Template> CollectablePrefabs;
    std::vector<Template> EnemyPrefabs;
    Ref<GameObject> CollectTarget;
    Ref<GameObject> ReadyForCollectionPosX;
    float collectMoveSpeed = 20.0f;
    float maxCollectableSize = 0.4f;
    float minCollectableSize = 0.2f;
    float maxSineSpeed = 2.0f;
    float minSineSpeed = 1.0f;
    float amplitude = 2.0f;
    float baseSpawnY = 0.0f;

    void MatchStartedWith(Arena& arena, GameMatch& match, PlayerController& player) override;
    void SetStarted() override;
    void SetEnded() override { Clear(); }
    void MatchEnded() override { Clear(); }
    float getMoveSpeed() const override { return moveSpeed_; }
    float getMaxMoveSpeed() const override { return maxSpeed; }
    float getMinMoveSpeed() const override { return minSpeed; }

    float collectionX() const { return collectionX_; }
    float collectableScale() const { return collectableScale_; }
    float enemyScale() const { return enemyScale_; }
    float frequency() const { return frequency_; }
    /// W/2 + 4, in the arena's frame.
    float SpawnX() const;

protected:
    void SpawnStep() override;
    void CollectableCollected(BaseCollectable& item) override;
    void EnemyHitPlayer(int instanceId, std::string_view tag) override;

private:
    SinePath Wave() const { return {baseSpawnY, amplitude, frequency_}; }
    void PreSpawn();
    void SpawnAt(float x, float y);
    void TrySpawnEnemy(float waveY);
    void Clear();
    Routine FlyToScore(Ref<GameObject> item);

    Ref<Arena> arena_;
    Ref<DesertPlayerController> player_;
    float difficulty_ = 0.0f;
    float moveSpeed_ = minSpeed;
    float collectableScale_ = 0.4f;
    float enemyScale_ = 1.0f;
    float frequency_ = 1.0f;
    float collectionX_ = 0.0f;
    std::vector<Vec2> enemySizes_;  // one per enemy template's picture, measured at match start
    Ref<GameObject> lastSpawnGo_;
    Ref<GameObject> lastSpawnEnemy_;
};

}  // namespace ruvo
