// SmoothieCollectablesController: the Smoothie fruit stream, on the shared
// BaseCollectablesController. While a set runs it sends fruit in from the right, 1.4 apart in x,
// at heights along a sine of the game clock, and passes on what they report: ready, missed,
// caught (a caught fruit fades out before it goes).
//
// Everything lives under the arena, in its frame. With d the difficulty with its fraction
// dropped, clamped to [1, 10]:
//   spawn x   arena width / 2 + 4
//   spawn y   -0.5 + amplitude × sin(t × frequency), t the game time since start-up
//   speed     TransformRange(d, 1, 10, 2, 11) units per second
//   scale     TransformRange(d, 1, 10, maxCollectableSize, minCollectableSize)
//   frequency TransformRange(d, 1, 10, minSineSpeed, maxSineSpeed) radians per second
// Every frame while started: with no last fruit (none yet, or gone) or the last one more than
// 1.4 from the spawn x, a random template is cloned there.
#pragma once

#include <vector>

#include "collectables/BaseCollectablesController.h"
#include "collectables/SinePath.h"
#include "entry/GameContext.h"
#include "games/smoothie/SmoothieTypes.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ruvo {

class Arena;
class SmoothieCollectable;

class SmoothieCollectablesController : public BaseCollectablesController {
public:
    static constexpr float minSpeed = 2.0f;
    static constexpr float maxSpeed = 11.0f;
    static constexpr float kSpacing = 1.4f;
    static constexpr float kSpawnBeyondArena = 4.0f;
    static constexpr float baseSpawnY = -0.5f;

    /// Set with the scene; each spawn clones one at random.
    std::vector<Template> CollectablePrefabs;
    /// Their x is the collection line and the miss line.
    Ref<GameObject> ReadyForCollectionPosX;
    Ref<GameObject> MissCollectionPosX;
    /// The scene may set others.
    float maxCollectableSize = 0.4f;
    float minCollectableSize = 0.2f;
    float minSineSpeed = 1.0f;
    float maxSineSpeed = 2.0f;
    float amplitude = 2.0f;

    /// A fruit passed the miss line; it runs on to the left edge.
    Event<SmoothieCollectable&> OnSmoothieCollectableMissed;

    /// Starts spawning under the context's arena: reads the two lines and the difficulty.
    void MatchStarted(const GameContext<SmoothieTypes>& context);

    float getMoveSpeed() const override { return moveSpeed_; }
    float getMaxMoveSpeed() const override { return maxSpeed; }
    float getMinMoveSpeed() const override { return minSpeed; }
    float collectableScale() const { return collectableScale_; }
    /// Radians per second.
    float frequency() const { return frequency_; }
    /// The stream's height at game time `t`.
    float SpawnYAt(double t) const { return SinePath{baseSpawnY, amplitude, frequency_}.At(t); }

protected:
    void SpawnStep() override;
    void CollectableCollected(BaseCollectable& item) override;

private:
    float SpawnX() const;
    void Spawn();
    void Missed(SmoothieCollectable& fruit) { OnSmoothieCollectableMissed.Raise(fruit); }
    // The marker's x in the arena's frame; `fallback` without it.
    float LineX(const Ref<GameObject>& marker, float fallback) const;

    Ref<Arena> arena_;
    Ref<SmoothieCollectable> lastSpawnGo_;
    float moveSpeed_ = minSpeed;
    float collectableScale_ = 0.4f;
    float frequency_ = 1.0f;
    float collectionX_ = 0.0f;
    float missX_ = 0.0f;
    WarnedOnce warned_;
};

}  // namespace ruvo
