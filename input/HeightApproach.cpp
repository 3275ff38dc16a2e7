/*
 * Moves a player towards a target and tilts him by the height gained since the previous step. The
 * last position and the rest rotation carry over between frames. Rest therefore has to run before
 * the first Step, or that climb is measured from the origin.
 */
#include "input/HeightApproach.h"

#include <cmath>

#include "platform/Transform.h"

namespace ruvo {

namespace {

// The approach and the tilt read the climb five times over.
constexpr float kClimbGain = 5.0f;
// Below this climb he settles back to his rest tilt.
constexpr float kStillClimb = 0.2f;

}  // namespace

void HeightApproach::Rest(const Transform& player) {
    restRotation_ = player.LocalRotation();
    previousPosition_ = player.LocalPosition();
}

Vec3 HeightApproach::Step(Transform& player, Vec2 target, float deltaTime, const Tuning& tuning) {
    const float t = math::Clamp(deltaTime * tuning.speed, 0.0f, 1.0f);
    const Vec3 at = player.LocalPosition();
    player.SetLocalPosition(math::Lerp(at, Vec3{target.x, target.y, at.z}, t));
    const Vec3 now = player.LocalPosition();
    const float dy = (now.y - previousPosition_.y) * kClimbGain;

    Vec3 euler = player.LocalEulerAngles();
    euler.z += deltaTime * tuning.rotationSpeed * dy;
    // A reading of 350° becomes -10° here; left as it is, the clamp below would turn it into +50°.
    for (float* angle : {&euler.x, &euler.y, &euler.z})
        if (*angle > 180.0f) *angle -= 360.0f;
    euler.z = math::Clamp(euler.z, -kMaxTilt, kMaxTilt);
    player.SetLocalEulerAngles(euler);
    // The gain is already in dy, so this means less than 0.04 units climbed or dropped since the
    // last step.
    if (std::fabs(dy) < kStillClimb)
        player.SetLocalRotation(
            math::Slerp(player.LocalRotation(), restRotation_, math::Clamp(tuning.rotationDamping * deltaTime, 0.0f, 1.0f)));

    previousPosition_ = now;
    return now;
}

}  // namespace ruvo
