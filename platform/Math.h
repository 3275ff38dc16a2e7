#pragma once

// Vector and rotation helpers the games use, built on glm and computed in single precision.
// Angles at this interface are in degrees; quaternions are unit quaternions unless stated.

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ruvo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat; // glm's constructor order is (w, x, y, z); default construction leaves it uninitialised

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline Quat Identity() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Every component is a number (no NaN, no infinity).
inline bool IsFinite(float v) { return std::isfinite(v); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// v < lo ? lo : (v > hi ? hi : v); a NaN v comes back unchanged.
float Clamp(float v, float lo, float hi);
float Clamp01(float v);

// a + (b - a) * clamp01(t).
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);

// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);

// Steps current towards target by at most maxDelta and never past it.
// Scalar: target when |target - current| <= maxDelta, else current + sign(target - current) * maxDelta.
// Vector: target when the distance is 0 or <= maxDelta, else a step of maxDelta along the difference.
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);

// Rotation of (x, y, z) degrees that applies z first, then x, then y: Qy * Qx * Qz.
Quat Euler(Vec3 degrees);
// Reads the angles of Euler back, each in [0, 360). X comes out in [0, 90] or [270, 360).
Vec3 EulerAngles(Quat q);

// Into (-180, 180]: 180 and -180 both give 180.
float NormalizeAngle180(float degrees);
// Into [0, 360).
float NormalizeAngle360(float degrees);

// Rotation whose z axis is forward and whose y axis leans towards up. A zero or non-finite
// forward gives identity; a zero, non-finite or parallel up gives the shortest rotation of
// (0, 0, 1) onto forward (180 degrees about y for (0, 0, -1)). Never yields NaN.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0.0f, 1.0f, 0.0f));

// Spherical interpolation along the shorter arc, t clamped to [0, 1]. At t = 1 the result may be
// -b, which is the same rotation.
Quat Slerp(Quat a, Quat b, float t);

// Component-wise dot product (x, y, z, w); no absolute value taken.
float Dot(Quat a, Quat b);

// Angle in degrees, in [0, 180], of the rotation taking a to b; q and -q count as equal.
float Angle(Quat a, Quat b);

// Turns from towards to by at most maxDegrees (a negative step stays at from).
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Vec3 Rotate(Quat q, Vec3 v);

} // namespace math
} // namespace ruvo
