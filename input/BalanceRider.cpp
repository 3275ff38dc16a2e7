#include "input/BalanceRider.h"

#include <cmath>

#include "input/AxisMapping.h"
#include "input/ForceUtils.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void BalanceRider::MoveByPlatformForces(const PlatformForces& forces) {
    if (!acceptInputs) return;
    const float target = HorizontalTarget(ForceUtils::LeftRight(forces), Reach());
    // Forces or an arena that are not numbers give no place to go: keep the last one.
    if (std::isfinite(target)) targetX = target;
}

Vec3 BalanceRider::LeanInto(Transform& leaner, Vec2 wayToGo, float deltaTime, float rollPerUnit) {
    const Vec3 angles = LeanAngles(leaner.LocalRotation(), wayToGo, deltaTime, rollPerUnit);
    leaner.SetLocalEulerAngles(angles);
    return angles;
}

void BalanceRider::PickPicture(SpriteRenderer* picture, const std::vector<const Art*>& pictures) {
    if (picture && !pictures.empty()) picture->sprite = pictures[engine().random().Index(pictures.size())];
}

void BalanceRider::Update() {
    Transform& t = transform();
    const float dt = engine().time().DeltaTime();
    const Vec3 position = t.LocalPosition();
    const Vec3 next = FollowTarget(position, {targetX, targetY}, dt, speed);
    // A target or rate set to something that is not a number moves and turns nothing.
    if (!math::IsFinite(next)) return;
    t.SetLocalPosition(next);
    Lean({targetX - position.x, targetY - position.y}, dt);
}

}  // namespace ruvo
