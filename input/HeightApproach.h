// HeightApproach: how the single-force players move. Every frame the player comes
// clamp(Δt × speed, 0, 1) of the way to his target and tilts with his climb (read five times
// over): Δt × rotationSpeed × climb degrees, the angles normalised to (−180°, 180°] and the tilt
// kept within ±kMaxTilt; while he hardly climbs (|climb| < 0.2) he settles back to his rest tilt
// by rotationDamping × Δt.
#pragma once

#include "platform/Math.h"

namespace ruvo {

class Transform;

class HeightApproach {
public:
    static constexpr float kMaxTilt = 50.0f;

    struct Tuning {
        float speed = 35.0f;
        float rotationSpeed = 45.0f;
        float rotationDamping = 5.0f;
    };

    /// Takes the player's rest tilt and his place now, where his climb is read from.
    void Rest(const Transform& player);
    /// One frame towards `target` (x, y; his own z stays); returns his new local position.
    Vec3 Step(Transform& player, Vec2 target, float deltaTime, const Tuning& tuning);

private:
    Quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 previousPosition_{0.0f};
};

}  // namespace ruvo
