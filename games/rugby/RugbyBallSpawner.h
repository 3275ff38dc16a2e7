// RugbyBallSpawner: drops a ball onto the pitch every ball interval of game time, the first in
// the first frame of a match. Where it lands follows the orientation's text: a random place on
// the middle line across the pitch ("HORIZONTAL"), on the one along it ("VERTICAL"), anywhere
// ("BOTH"), or the centre for any other text. Sideways the place keeps within the distribution
// shares of the half width. Relays each ball's events.
//
// Runs every frame once a match started; a frozen game time spawns nothing.
#pragma once

#include <vector>

#include "games/rugby/RugbyGameConfig.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ruvo {

class Arena;
class RugbyBall;

class RugbyBallSpawner : public Component {
public:
    /// Set with the scene: its root holds a RugbyBall.
    Template ballTemplate;

    Event<> OnBallReadyForCollection;
    Event<float> OnBallCaught;
    Event<> OnBallLost;

    /// A new match: balls under `arena` at the intervals, stay time and least factor of the
    /// configuration's difficulty, the first at once.
    void MatchStarted(Arena& arena, const RugbyGameConfig& config);
    /// Drops a ball at `spawnPos` (arena frame); nothing before a match started.
    void SpawnBall(Vec2 spawnPos);
    /// Destroys every ball still there.
    void ClearBalls();

    const std::vector<Ref<RugbyBall>>& spawnedBalls() const { return spawned_; }
    float ballSpawnEverySeconds() const { return ballSpawnEverySeconds_; }
    float minCollectOnTimeFactor() const { return minCollectOnTimeFactor_; }

protected:
    void Update() override;

private:
    Vec2 NextPlace() const;
    void Ball_OnReady() { OnBallReadyForCollection.Raise(); }
    void Ball_OnCaught(float factor) { OnBallCaught.Raise(factor); }
    void Ball_OnLost() { OnBallLost.Raise(); }

    Ref<Arena> arena_;
    OptionalText orientation_;
    float distributionLeft_ = 0.0f;
    float distributionRight_ = 0.0f;
    float ballSpawnEverySeconds_ = 0.0f;
    float ballStayTime_ = 0.0f;
    float minCollectOnTimeFactor_ = 1.0f;
    double nextBallAt_ = 0.0;
    std::vector<Ref<RugbyBall>> spawned_;
};

}  // namespace ruvo
