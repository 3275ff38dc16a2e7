/*
 * Decides when and where balls drop and passes their events on. MatchStarted copies the values of
 * the difficulty and makes the first ball due; from then on Update picks a place, sets the next
 * due time and calls SpawnBall. Each new ball is kept in spawned_, which ClearBalls empties at the
 * end.
 */
#include "games/rugby/RugbyBallSpawner.h"

#include <vector>

#include "games/rugby/RugbyBall.h"
#include "games/rugby/RugbyDifficulty.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace ruvo {

void RugbyBallSpawner::MatchStarted(Arena& arena, const RugbyGameConfig& config) {
    arena_ = arena;
    orientation_ = config.orientationType;
    distributionLeft_ = config.distributionLeft;
    distributionRight_ = config.distributionRight;
    ballSpawnEverySeconds_ = rugby_difficulty::SpawnBallEverySeconds(config.difficulty);
    ballStayTime_ = rugby_difficulty::BallStayTime(config.difficulty);
    minCollectOnTimeFactor_ = rugby_difficulty::MinCollectOnTimeFactor(config.difficulty);
    nextBallAt_ = engine().time().Now();
}

void RugbyBallSpawner::Update() {
    // The arena reference doubles as the sign that a match has started.
    if (!arena_ || !engine().time().Reached(nextBallAt_)) return;
    const Vec2 place = NextPlace();
    // Counts from now rather than from the missed due time, so one long frame yields a single ball
    // and not a burst.
    nextBallAt_ = engine().time().Now() + static_cast<double>(ballSpawnEverySeconds_);
    SpawnBall(place);
}

Vec2 RugbyBallSpawner::NextPlace() const {
    const Arena& arena = *arena_.Get();
    Random& random = engine().random();
    const float halfWidth = arena.Width() / 2.0f, halfHeight = arena.Height() / 2.0f;
    // With an arena 20 wide and both shares at 0.8, x falls between -8 and 8; y may use the full
    // height.
    Vec2 place{random.Range(-halfWidth * distributionLeft_, halfWidth * distributionRight_),
               random.Range(-halfHeight, halfHeight)};
    // A configuration without an orientation gives an empty text here and so ends at the centre,
    // like an unknown one.
    const std::string_view orientation = orientation_ ? std::string_view(*orientation_) : std::string_view();
    if (orientation == "HORIZONTAL") place.y = 0.0f;
    else if (orientation == "VERTICAL") place.x = 0.0f;
    else if (orientation != "BOTH") place = {0.0f, 0.0f};
    return place;
}

void RugbyBallSpawner::SpawnBall(Vec2 spawnPos) {
    Arena* arena = arena_.Get();
    if (!arena || !ballTemplate.build) return;
    GameObject& object = engine().Instantiate(ballTemplate, &arena->transform());
    RugbyBall* ball = object.GetComponent<RugbyBall>();
    if (!ball) {
        engine().Destroy(object);
        return;
    }
    // What is gone leaves the list as new ones come.
    std::erase_if(spawned_, [](const auto& gone) { return !gone.IsAlive(); });
    // The list has to hold the ball before ClearBalls can reach it.
    spawned_.push_back(*ball);
    ball->OnBallReadyForCollection.Subscribe(this, &RugbyBallSpawner::Ball_OnReady);
    ball->OnBallCaught.Subscribe(this, &RugbyBallSpawner::Ball_OnCaught);
    ball->OnBallLost.Subscribe(this, &RugbyBallSpawner::Ball_OnLost);
    ball->Initialize(ballStayTime_, spawnPos, minCollectOnTimeFactor_);
}

// spawned_ is pruned only when a ball spawns, so it can still name balls caught or lost since;
// they are skipped here.
void RugbyBallSpawner::ClearBalls() {
    for (const Ref<RugbyBall>& ball : spawned_)
        if (RugbyBall* b = ball.Get(); b && b->IsAlive()) engine().Destroy(b->gameObject());
    spawned_.clear();
}

}  // namespace ruvo
