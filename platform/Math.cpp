#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::math {

namespace {

// Below this squared length (of a unit cross product, i.e. sin² of the angle) two directions
// count as parallel for LookRotation.
constexpr float kParallelSinSq = 1e-12f;

// Slerp falls back to a normalised linear blend above this cosine, where acos loses precision.
constexpr float kSlerpLinearCos = 0.9995f;

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// Unit vector along v, scaling first by the largest component so that tiny or huge vectors
// neither underflow nor overflow. False for a zero or non-finite v.
bool TryNormalize(Vec3 v, Vec3& out) {
    if (!IsFinite(v)) {
        return false;
    }
    const float largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    if (largest == 0.0f) {
        return false;
    }
    const Vec3 scaled = v / largest;
    out = scaled / std::sqrt(glm::dot(scaled, scaled));
    return true;
}

// Shortest rotation taking (0, 0, 1) onto the unit vector f: (1 + z·f, z × f) normalised, with
// z × f = (-f.y, f.x, 0).
Quat FromUnitZTo(Vec3 f) {
    // Near f = (0, 0, -1), 1 + f.z cancels to nothing in float; the equal form
    // (f.x² + f.y²) / (1 - f.z) keeps the small angle that remains.
    const float w = f.z >= 0.0f ? 1.0f + f.z : (f.x * f.x + f.y * f.y) / (1.0f - f.z);
    const Quat q(w, -f.y, f.x, 0.0f);
    const float lengthSq = Dot(q, q);
    if (lengthSq < std::numeric_limits<float>::min()) {
        return Quat(0.0f, 0.0f, 1.0f, 0.0f); // f is (0, 0, -1): half a turn about y
    }
    return q * (1.0f / std::sqrt(lengthSq));
}

} // namespace

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float v) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    const float delta = target - current;
    if (std::fabs(delta) <= maxDelta) {
        return target;
    }
    return current + Sign(delta) * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    const Vec2 delta = target - current;
    const float distance = glm::length(delta);
    if (distance == 0.0f || distance <= maxDelta) {
        return target;
    }
    return current + delta / distance * maxDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance == 0.0f || distance <= maxDelta) {
        return target;
    }
    return current + delta / distance * maxDelta;
}

Quat Euler(Vec3 degrees) {
    const Quat qx = glm::angleAxis(degrees.x * kDegToRad, Vec3(1.0f, 0.0f, 0.0f));
    const Quat qy = glm::angleAxis(degrees.y * kDegToRad, Vec3(0.0f, 1.0f, 0.0f));
    const Quat qz = glm::angleAxis(degrees.z * kDegToRad, Vec3(0.0f, 0.0f, 1.0f));
    // glm's product p * q applies q first.
    return qy * qx * qz;
}

Vec3 EulerAngles(Quat q) {
    const float w = q.w, x = q.x, y = q.y, z = q.z;
    // Slightly non-unit input can push the sine past 1; clamp so asin never yields NaN.
    const float sinX = Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    const float ax = std::asin(sinX);
    float ay, az;
    if (std::fabs(sinX) < 0.9999995f) {
        ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Pitch of ±90°: the y and z turns share one axis and the formulas above degenerate to
        // atan2(0, 0). Put the whole turn into y (z = 0), read from the first matrix row.
        ay = std::atan2(sinX * 2.0f * (x * y - w * z), 1.0f - 2.0f * (y * y + z * z));
        az = 0.0f;
    }
    return Vec3(NormalizeAngle360(ax * kRadToDeg), NormalizeAngle360(ay * kRadToDeg),
                NormalizeAngle360(az * kRadToDeg));
}

float NormalizeAngle360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    // A tiny negative remainder plus 360 can round up to 360 itself.
    if (r >= 360.0f) {
        r = 0.0f;
    }
    return r;
}

float NormalizeAngle180(float degrees) {
    const float r = NormalizeAngle360(degrees);
    return r > 180.0f ? r - 360.0f : r;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    Vec3 zAxis;
    if (!TryNormalize(forward, zAxis)) {
        return Identity();
    }
    Vec3 upUnit;
    if (!TryNormalize(up, upUnit)) {
        return FromUnitZTo(zAxis);
    }
    const Vec3 side = glm::cross(upUnit, zAxis);
    const float sideSq = glm::dot(side, side);
    if (sideSq < kParallelSinSq) {
        return FromUnitZTo(zAxis);
    }
    const Vec3 xAxis = side / std::sqrt(sideSq);
    const Vec3 yAxis = glm::cross(zAxis, xAxis);
    // Columns of the rotation matrix are the rotated basis axes.
    return glm::quat_cast(glm::mat3(xAxis, yAxis, zAxis));
}

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quat Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float cosTheta = Dot(a, b);
    Quat target = b;
    if (cosTheta < 0.0f) {
        target = -b;
        cosTheta = -cosTheta;
    }
    if (cosTheta > kSlerpLinearCos) {
        const Quat blended = a + (target - a) * t;
        return blended * (1.0f / std::sqrt(Dot(blended, blended)));
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return a * wa + target * wb;
}

float Angle(Quat a, Quat b) {
    // Angle of the relative rotation conj(a) * b via atan2, which stays accurate near 0 where
    // acos of a dot product does not.
    const Quat r = glm::conjugate(a) * b;
    const float vectorLength = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return 2.0f * std::atan2(vectorLength, std::fabs(r.w)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 Rotate(Quat q, Vec3 v) { return q * v; }

} // namespace ruvo::math
