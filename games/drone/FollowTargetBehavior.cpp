/*
 * Steers its object at the target frame by frame, scaling both the step and the turn by the frame
 * time. The announcement goes out on the first enabling only.
 */
#include "games/drone/FollowTargetBehavior.h"

#include <glm/geometric.hpp>

#include "games/drone/BossCornerBehavior.h"
#include "games/drone/PhaseEvents.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void FollowTargetBehavior::OnEnable() {
    if (announced_) return;
    announced_ = true;
    if (PhaseEvents* events = phaseEvents.Get()) events->OnPhaseStart.Raise(kAnnouncement);
}

void FollowTargetBehavior::Update() {
    const GameObject* aim = target.Get();
    if (!aim) return;
    Transform& t = transform();
    const float dt = engine().time().DeltaTime();
    const Vec3 way = aim->transform().Position() - t.Position();
    const float distance = glm::length(way);
    // Without distance there is no direction to divide out; written negated, the test also turns
    // away a NaN.
    if (!(distance > 0.0f)) return;
    const Vec3 direction = way / distance;
    if (distance > stopDistance) t.SetPosition(t.Position() + direction * speed * dt);
    t.SetRotation(math::Slerp(t.Rotation(), BossCornerBehavior::UpTowards(t.Rotation(), direction), dt * speed));
}

}  // namespace ruvo
