/*
 * Each frame moves the bomb first, then tests the new position for an explosion or for leaving the
 * area. While following, the heading is refreshed from the target; afterwards lastDirection_
 * carries the bomb on unchanged.
 */
#include "games/drone/BombFollowTarget.h"

#include <glm/geometric.hpp>

#include "games/drone/BossCornerBehavior.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

namespace {
constexpr float kTurnRate = 20.0f;

// Compared in the arena's own space, so its position and rotation are accounted for. A point
// exactly on the edge is still inside, and depth is ignored.
bool Outside(const Arena& area, Vec3 world) {
    const Vec3 local = area.transform().InverseTransformPoint(world);
    const Vec2 half = area.size / 2.0f;
    return local.x < -half.x || local.x > half.x || local.y < -half.y || local.y > half.y;
}
}  // namespace

void BombFollowTarget::Update() {
    Transform& t = transform();
    const float dt = engine().time().DeltaTime();
    const GameObject* aim = target.Get();
    if (isFollowing_ && aim) {
        followTimer_ += dt;
        const Vec3 way = aim->transform().Position() - t.Position();
        const float length = glm::length(way);
        // On top of the target there is no direction to normalise, so the previous one stays and a
        // division by zero is avoided.
        if (length > 0.0f) lastDirection_ = way / length;
        t.SetPosition(t.Position() + lastDirection_ * speed * dt);
        t.SetRotation(math::Slerp(t.Rotation(), BossCornerBehavior::UpTowards(t.Rotation(), lastDirection_), dt * kTurnRate));
        if (followTimer_ >= followDuration) isFollowing_ = false;
    } else {
        // Also taken when the target is gone, even before followDuration has run out.
        t.SetPosition(t.Position() + lastDirection_ * speed * dt);
    }

    // Tested ahead of the area, so a bomb in reach of its target explodes even when it is already
    // outside.
    if (aim && explosionEffect.build && glm::distance(aim->transform().Position(), t.Position()) <= explosionRadius) {
        GameObject& blast = engine().Instantiate(explosionEffect);
        blast.transform().SetPosition(t.Position());
        blast.transform().SetLocalScale(blast.transform().LocalScale() * kExplosionScale);
        engine().DestroyAfter(blast, kExplosionSeconds);
        engine().Destroy(gameObject());
    } else if (const Arena* area = parentRect.Get(); area && Outside(*area, t.Position())) {
        engine().Destroy(gameObject());
    }
}

}  // namespace ruvo
