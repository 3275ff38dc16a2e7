/*
 * Init stores a destination and Update steps towards it until the hit removes itself.
 */
#include "games/drone/BossBalloonHit.h"

#include <glm/geometric.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void BossBalloonHit::Init(const Transform& target) {
    // A copied position, so the boss moving later does not bend the flight.
    targetPos_ = target.Position();
    started_ = true;
}

void BossBalloonHit::Update() {
    if (!started_) return;
    Transform& t = transform();
    const Vec3 next = math::MoveTowards(t.Position(), targetPos_, moveSpeed * engine().time().DeltaTime());
    t.SetPosition(next);
    // MoveTowards stops at the goal instead of passing it, so this is reached at any frame rate.
    if (glm::distance(next, targetPos_) < kArrivedDistance) {
        started_ = false;
        engine().Destroy(gameObject());
    }
}

}  // namespace ruvo
