/*
 * Checks the scalar, vector and quaternion helpers of ruvo::math against hand-worked values and
 * against GLM. Many tests walk a table of cases whose rows hold the inputs and the wanted result.
 * Results that are exact in float are compared with ==, while those that go through roots or
 * trigonometry get a tolerance. Rotations are compared by ExpectSameRotation, or by turning a
 * vector and looking at where it lands. Euler is checked on its own first and then builds the
 * inputs for the EulerAngles, Slerp, Angle and RotateTowards tests, so a change to Euler can make
 * those fail as well.
 */
#include "platform/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace ruvo::math {
namespace {

// An absolute tolerance, about 84 float steps at 1.0, so it suits values of roughly unit size.
// Comparisons in degrees pass a wider one, such as 1e-3.
constexpr float kTol = 1e-5f;

// Unit vector computed in double, so that tiny and huge test inputs neither underflow nor overflow.
Vec3 Unit(Vec3 v) { return Vec3(glm::normalize(glm::dvec3(v))); }

// NaN or infinity in a single component is enough to refuse the quaternion.
bool IsFinite(Quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// The tolerance applies to each axis separately, not to the distance between the points. A failure
// is reported at the lines below, not at the caller's line.
void ExpectNear(Vec3 expected, Vec3 actual, float tol = kTol) {
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

// q and -q are the same rotation, so compare up to sign.
void ExpectSameRotation(Quat expected, Quat actual, float tol = kTol) {
    // For unit quaternions |dot| is the cosine of half the angle between the rotations, so the
    // error grows only with the square of that angle. A tolerance of 1e-5 therefore still accepts
    // about half a degree. Tests that need a finer check pass a smaller tolerance or compare
    // rotated vectors or angles. Both arguments must have unit length, because their lengths scale
    // the dot product.
    EXPECT_NEAR(1.0f, std::fabs(Dot(expected, actual)), tol)
        << "expected (" << expected.w << ", " << expected.x << ", " << expected.y << ", " << expected.z
        << ") got (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(MathClamp, KeepsInsideValuesAndPinsOutsideOnesToTheNearerBound) {
    struct Case { float v, lo, hi, expected; };
    const std::vector<Case> cases = {
        {5.0f, 0.0f, 10.0f, 5.0f},  {-1.0f, 0.0f, 10.0f, 0.0f}, {11.0f, 0.0f, 10.0f, 10.0f},
        {0.0f, 0.0f, 10.0f, 0.0f},  {10.0f, 0.0f, 10.0f, 10.0f}, {-3.0f, -5.0f, -2.0f, -3.0f},
        // lo is tested first, so a reversed range yields lo for values below it.
        {0.0f, 1.0f, -1.0f, 1.0f},
    };
    // In each row the expected value is one of the three inputs, so plain equality is right here.
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Clamp(c.v, c.lo, c.hi)) << c.v << " in [" << c.lo << ", " << c.hi << "]";
    }
    EXPECT_EQ(0.0f, Clamp01(-0.5f));
    EXPECT_EQ(1.0f, Clamp01(1.5f));
    EXPECT_EQ(0.25f, Clamp01(0.25f));
}

TEST(MathLerp, ClampsTheParameterSoTheResultStaysBetweenTheEnds) {
    // The inputs are exact in binary, which allows == below. For example 10 + (0 - 10) * 0.25 =
    // 7.5. Without the clamp, t = -1 and t = 2 on 0 .. 10 would give -10 and 20.
    struct Case { float a, b, t, expected; };
    const std::vector<Case> cases = {
        {0.0f, 10.0f, 0.5f, 5.0f}, {0.0f, 10.0f, -1.0f, 0.0f}, {0.0f, 10.0f, 2.0f, 10.0f},
        {10.0f, 0.0f, 0.25f, 7.5f}, {-4.0f, 4.0f, 1.0f, 4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Lerp(c.a, c.b, c.t)) << c.a << " -> " << c.b << " at " << c.t;
    }
    ExpectNear(Vec3(1.0f, 2.0f, 3.0f), Lerp(Vec3(0.0f), Vec3(2.0f, 4.0f, 6.0f), 0.5f));
    // Unclamped, t = 3 would overshoot to (6, 12, 18).
    ExpectNear(Vec3(2.0f, 4.0f, 6.0f), Lerp(Vec3(0.0f), Vec3(2.0f, 4.0f, 6.0f), 3.0f));
    ExpectNear(Vec3(0.0f), Lerp(Vec3(0.0f), Vec3(2.0f, 4.0f, 6.0f), -3.0f));
}

TEST(MathInverseLerp, GivesTheClampedFractionAndZeroForAnEmptyRange) {
    // A descending range works by the same formula: (2.5 - 10) / (0 - 10) = 0.75. The two 3 .. 3
    // rows need the empty range handled before the division: 0/0 would give NaN, and 4/0 would
    // give infinity, which clamps to 1 instead of the wanted 0.
    struct Case { float a, b, v, expected; };
    const std::vector<Case> cases = {
        {0.0f, 10.0f, 5.0f, 0.5f}, {10.0f, 0.0f, 2.5f, 0.75f}, {0.0f, 10.0f, -5.0f, 0.0f},
        {0.0f, 10.0f, 20.0f, 1.0f}, {3.0f, 3.0f, 3.0f, 0.0f},  {3.0f, 3.0f, 7.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, InverseLerp(c.a, c.b, c.v)) << c.v << " in " << c.a << " .. " << c.b;
    }
}

// Exact landing matters because it lets a caller detect arrival with ==. The rows cover both
// directions, a step longer than the distance, a step equal to it and a step of zero.
TEST(MathMoveTowards, ScalarStepsByAtMostTheLimitAndLandsExactlyOnTheTarget) {
    struct Case { float current, target, maxDelta, expected; };
    const std::vector<Case> cases = {
        {0.0f, 10.0f, 3.0f, 3.0f},  {10.0f, 0.0f, 3.0f, 7.0f},  {0.0f, 10.0f, 15.0f, 10.0f},
        {0.0f, 3.0f, 3.0f, 3.0f},   {0.1f, 0.3f, 0.2f, 0.3f},   {4.0f, 9.0f, 0.0f, 4.0f},
        {5.0f, 5.0f, 0.0f, 5.0f},
        // A negative limit moves away, except when already at the target (sign(0) is 0).
        {0.0f, 10.0f, -2.0f, -2.0f}, {5.0f, 5.0f, -1.0f, 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, MoveTowards(c.current, c.target, c.maxDelta))
            << c.current << " -> " << c.target << " by " << c.maxDelta;
    }
}

TEST(MathMoveTowards, VectorStepsAlongTheDifferenceAndReturnsTheTargetWhenWithinReach) {
    // The difference (3, 4) has length 5, so a step of 2 covers 2/5 of it: (1.2, 1.6).
    EXPECT_EQ(Vec2(1.2f, 1.6f), MoveTowards(Vec2(0.0f), Vec2(3.0f, 4.0f), 2.0f));
    EXPECT_EQ(Vec2(3.0f, 4.0f), MoveTowards(Vec2(0.0f), Vec2(3.0f, 4.0f), 5.0f));
    EXPECT_EQ(Vec2(3.0f, 4.0f), MoveTowards(Vec2(0.0f), Vec2(3.0f, 4.0f), 50.0f));
    EXPECT_EQ(Vec2(0.0f), MoveTowards(Vec2(0.0f), Vec2(3.0f, 4.0f), 0.0f));
    EXPECT_EQ(Vec2(3.0f, 4.0f), MoveTowards(Vec2(3.0f, 4.0f), Vec2(3.0f, 4.0f), -1.0f));

    const Vec3 from(1.0f, 1.0f, 1.0f);
    // Starting away from the origin shows that the step is added to the start: the distance along
    // z is 10, and 1 + 2 = 3.
    ExpectNear(Vec3(1.0f, 1.0f, 3.0f), MoveTowards(from, Vec3(1.0f, 1.0f, 11.0f), 2.0f));
    // Equality demands the target itself, not a sum that should reach it: in float, 1 + (0.2f - 1)
    // does not come back to 0.2f.
    EXPECT_EQ(Vec3(1.1f, 0.2f, 0.3f), MoveTowards(from, Vec3(1.1f, 0.2f, 0.3f), 10.0f));
    // Zero distance returns the target even for a negative limit, and never divides by zero.
    EXPECT_EQ(from, MoveTowards(from, from, -1.0f));
    EXPECT_EQ(from, MoveTowards(from, from, 0.0f));
}

TEST(MathEuler, AppliesZThenXThenY) {
    // The single-axis rows fix the sense of each turn: z carries x to y, x carries y to z, and y
    // carries z to x. The two-axis rows fix the order.
    struct Case { Vec3 degrees, input, expected; };
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 90.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {{90.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
        {{0.0f, 90.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}},
        // z before x: (1,0,0) -> (0,1,0) -> (0,0,1); x first would leave (0,1,0).
        {{90.0f, 0.0f, 90.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
        // x before y: (0,1,0) -> (0,0,1) -> (1,0,0); y first would give (0,0,1).
        {{90.0f, 90.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        // z before y: (1,0,0) -> (0,1,0), which y leaves alone; y first would give (0,0,-1) -> (0,0,-1).
        {{0.0f, 90.0f, 90.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.expected, Rotate(Euler(c.degrees), c.input));
    }
}

TEST(MathEuler, EqualsTheProductOfAxisRotationsYTimesXTimesZ) {
    // Here two of the triples have three non-zero angles, which the table in the previous test
    // does not cover.
    const std::vector<Vec3> angles = {{30.0f, 50.0f, 70.0f}, {90.0f, 90.0f, 0.0f}, {-45.0f, 200.0f, 10.0f}};
    const Vec3 v(0.3f, -0.5f, 0.8f);
    for (const Vec3& a : angles) {
        const Quat qx = glm::angleAxis(glm::radians(a.x), Vec3(1.0f, 0.0f, 0.0f));
        const Quat qy = glm::angleAxis(glm::radians(a.y), Vec3(0.0f, 1.0f, 0.0f));
        const Quat qz = glm::angleAxis(glm::radians(a.z), Vec3(0.0f, 0.0f, 1.0f));
        ExpectSameRotation(qy * qx * qz, Euler(a));
        // The product acts from right to left, so qz turns v first. Comparing the turned vector is
        // far stricter in angle than the quaternion check above, and v has no zero component that
        // could hide an error.
        ExpectNear(qy * (qx * (qz * v)), Rotate(Euler(a), v));
    }
}

TEST(MathEulerAngles, ReadsBackTheAnglesThatBuiltTheRotation) {
    // Each X lies in 0 .. 90 or 270 .. 360 and off the poles at 90 and 270, so the triple that
    // comes back is the one that went in. 271 sits one degree from a pole.
    const std::vector<Vec3> angles = {
        {0.0f, 0.0f, 0.0f},     {10.0f, 20.0f, 30.0f}, {350.0f, 45.0f, 270.0f},
        {80.0f, 190.0f, 5.0f},  {300.0f, 0.0f, 0.0f},  {0.0f, 359.0f, 181.0f},
        {271.0f, 90.0f, 90.0f}, {45.0f, 135.0f, 225.0f},
    };
    for (const Vec3& a : angles) {
        const Vec3 back = EulerAngles(Euler(a));
        for (int i = 0; i < 3; ++i) {
            // The difference is wrapped first, so reading 359.9999 back for 0 counts as an error
            // of -0.0001, not of almost a full turn.
            EXPECT_NEAR(0.0f, NormalizeAngle180(back[i] - a[i]), 1e-3f) << "axis " << i << " of (" << a.x
                                                                         << ", " << a.y << ", " << a.z << ")";
        }
    }
}

TEST(MathEulerAngles, GivesEachComponentInZeroTo360) {
    ExpectNear(Vec3(350.0f, 340.0f, 330.0f), EulerAngles(Euler(Vec3(-10.0f, -20.0f, -30.0f))), 1e-3f);
    // X beyond 90 reads back as the equivalent triple with X in range; the rotation is the same.
    const std::vector<Vec3> angles = {{100.0f, 20.0f, 30.0f}, {200.0f, 10.0f, 300.0f}, {-170.0f, 400.0f, 0.0f}};
    for (const Vec3& a : angles) {
        const Vec3 back = EulerAngles(Euler(a));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // X is limited to -90 .. 90 before it is wrapped to 0 .. 360, which leaves these two
        // bands. For example (100, 20, 30) is the same rotation as (80, 200, 210): X becomes 180 -
        // X and the other two gain 180.
        EXPECT_TRUE(back.x <= 90.0f || back.x >= 270.0f) << back.x;
        ExpectSameRotation(Euler(a), Euler(back), 1e-5f);
    }
}

TEST(MathEulerAngles, StaysFiniteForSlightlyNonUnitQuaternionsAtNinetyDegreesPitch) {
    // 2(wx - yz) = 1.0002 here; an unclamped asin would give NaN.
    const Vec3 angles = EulerAngles(Quat(0.7072f, 0.7072f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(90.0f, angles.x);
    // With X at 90, Y and Z turn about the same line and only Y - Z is determined. The test
    // therefore asks for finite values and leaves the split between them open.
    EXPECT_TRUE(std::isfinite(angles.y));
    EXPECT_TRUE(std::isfinite(angles.z));
    EXPECT_NEAR(270.0f, EulerAngles(Quat(0.7072f, -0.7072f, 0.0f, 0.0f)).x, 1e-4f);
}

TEST(MathNormalizeAngle, MapsInto180HalfOpenAndInto360HalfOpen) {
    struct Case { float degrees, to180, to360; };
    // The ranges are (-180, 180] and [0, 360), so -180 maps to 180 in both columns. The inputs are
    // multiples of 0.5, which float holds exactly, hence the == below: 190 - 360 = -170, and 720.5
    // - 720 = 0.5.
    const std::vector<Case> cases = {
        {0.0f, 0.0f, 0.0f},       {180.0f, 180.0f, 180.0f},   {-180.0f, 180.0f, 180.0f},
        {540.0f, 180.0f, 180.0f}, {190.0f, -170.0f, 190.0f},  {-190.0f, 170.0f, 170.0f},
        {360.0f, 0.0f, 0.0f},     {-360.0f, 0.0f, 0.0f},      {720.5f, 0.5f, 0.5f},
        {-10.0f, -10.0f, 350.0f}, {179.5f, 179.5f, 179.5f},   {-179.5f, -179.5f, 180.5f},
        {1080.0f, 0.0f, 0.0f},    {-540.0f, 180.0f, 180.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.to180, NormalizeAngle180(c.degrees)) << c.degrees;
        EXPECT_EQ(c.to360, NormalizeAngle360(c.degrees)) << c.degrees;
    }
    // -1e-6 + 360 rounds to 360 in float; the result must still be below 360.
    EXPECT_LT(NormalizeAngle360(-1e-6f), 360.0f);
    EXPECT_GE(NormalizeAngle360(-1e-6f), 0.0f);
}

TEST(MathLookRotation, IsIdentityForTheDefaultAxes) {
    const Quat q = LookRotation(Vec3(0.0f, 0.0f, 1.0f), Vec3(0.0f, 1.0f, 0.0f));
    // This also fixes the sign: -1 for w would be the same rotation but fails here.
    EXPECT_EQ(1.0f, q.w);
    EXPECT_EQ(0.0f, q.x);
    EXPECT_EQ(0.0f, q.y);
    EXPECT_EQ(0.0f, q.z);
}

TEST(MathLookRotation, TurnsZOntoForwardAndKeepsYOnTheSideOfUp) {
    struct Case { Vec3 forward, up; };
    // The rows include up vectors that are not perpendicular to forward, and extreme lengths:
    // squared in float, 1e-30 underflows to 0 and 1e30 overflows to infinity, so a plain length
    // computation would fail.
    const std::vector<Case> cases = {
        {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},   {{0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}},
        {{3.0f, 4.0f, 5.0f}, {0.0f, 1.0f, 0.0f}},   {{-1.0f, -2.0f, 0.5f}, {0.0f, 0.0f, 1.0f}},
        {{0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},   {{1e-30f, 0.0f, 1e-30f}, {0.0f, 5.0f, 0.0f}},
        {{1e30f, 0.0f, 0.0f}, {0.0f, 1e30f, 0.0f}}, {{0.2f, 0.1f, 0.9f}, {0.3f, 2.0f, -0.1f}},
    };
    for (const Case& c : cases) {
        const Quat q = LookRotation(c.forward, c.up);
        // ASSERT leaves the whole test, so the rows after a non-finite result are not run.
        ASSERT_TRUE(IsFinite(q));
        EXPECT_NEAR(1.0f, Dot(q, q), kTol);
        const Vec3 f = Unit(c.forward);
        ExpectNear(f, Rotate(q, Vec3(0.0f, 0.0f, 1.0f)));
        const Vec3 y = Rotate(q, Vec3(0.0f, 1.0f, 0.0f));
        EXPECT_NEAR(0.0f, glm::dot(y, f), kTol);
        // With z on forward and x perpendicular to up, two rolls half a turn apart would still
        // fit. The sign of this product picks one.
        EXPECT_GT(glm::dot(y, c.up), 0.0f);
        // x is up × z, so it lies perpendicular to up.
        EXPECT_NEAR(0.0f, glm::dot(Rotate(q, Vec3(1.0f, 0.0f, 0.0f)), Unit(c.up)), kTol);
    }
}

TEST(MathLookRotation, DegenerateInputsGiveTheShortestTurnOntoForwardAndNeverNaN) {
    // Both the sine and the cosine of 45°, the half angle of a 90° turn. Quat takes w first, so
    // (h, 0, h, 0) is 90° about y.
    const float h = std::sqrt(0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { Vec3 forward, up; Quat expected; };
    // An unusable forward gives the identity whatever up is. An unusable or parallel up gives the
    // shortest arc from z to forward. Straight backwards has no single shortest arc, so the rows
    // settle on the half turn about y.
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f)},  // zero forward
        {{nan, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f)},   // non-finite forward
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f)},
        {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f)},  // zero up, forward is z
        {{0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 1.0f}, Quat(1.0f, 0.0f, 0.0f, 0.0f)},  // up parallel to z
        {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, Quat(h, 0.0f, h, 0.0f)},        // zero up: 90° about y
        {{1.0f, 0.0f, 0.0f}, {inf, 0.0f, 0.0f}, Quat(h, 0.0f, h, 0.0f)},         // non-finite up
        {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, Quat(h, -h, 0.0f, 0.0f)},       // up = forward: 90° about -x
        {{0.0f, -3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, Quat(h, h, 0.0f, 0.0f)},       // up opposite forward
        {{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f}, Quat(0.0f, 0.0f, 1.0f, 0.0f)}, // backwards: 180° about y
        {{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}, Quat(0.0f, 0.0f, 1.0f, 0.0f)},
        {{0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}, Quat(0.0f, 0.0f, 1.0f, 0.0f)}, // regular, same answer
    };
    for (const Case& c : cases) {
        const Quat q = LookRotation(c.forward, c.up);
        ASSERT_TRUE(IsFinite(q)) << "forward (" << c.forward.x << ", " << c.forward.y << ", " << c.forward.z << ")";
        ExpectSameRotation(c.expected, q);
    }
    // Nearly backwards with no usable up still gives a finite unit rotation facing forward.
    const Quat nearlyBack = LookRotation(Vec3(1e-4f, 0.0f, -1.0f), Vec3(0.0f));
    ASSERT_TRUE(IsFinite(nearlyBack));
    // Forward is about 0.006° off straight back, and its normalized z rounds to -1 in float.
    // Treating it as exactly backwards would miss x by 1e-4, ten times the tolerance.
    ExpectNear(Unit(Vec3(1e-4f, 0.0f, -1.0f)), Rotate(nearlyBack, Vec3(0.0f, 0.0f, 1.0f)));
}

TEST(MathSlerp, ClampsTheParameterAndTakesTheShorterArc) {
    const Quat a = Identity();
    const Quat b = Euler(Vec3(0.0f, 90.0f, 0.0f));
    ExpectSameRotation(Euler(Vec3(0.0f, 45.0f, 0.0f)), Slerp(a, b, 0.5f));
    ExpectSameRotation(Euler(Vec3(0.0f, 22.5f, 0.0f)), Slerp(a, b, 0.25f));
    ExpectSameRotation(a, Slerp(a, b, -1.0f));
    ExpectSameRotation(b, Slerp(a, b, 2.0f));
    // -b is the same rotation and must give the same path.
    ExpectSameRotation(Euler(Vec3(0.0f, 45.0f, 0.0f)), Slerp(a, -b, 0.5f));
    // 270° about y is -90°: halfway is -45°, not 135°.
    ExpectSameRotation(Euler(Vec3(0.0f, -45.0f, 0.0f)), Slerp(a, Euler(Vec3(0.0f, 270.0f, 0.0f)), 0.5f));
    // Nearly equal rotations take the linear branch and still come out unit length.
    const Quat close = Euler(Vec3(0.0f, 0.5f, 0.0f));
    const Quat mid = Slerp(a, close, 0.5f);
    // The plain midpoint of these two quaternions has a squared length about 4.8e-6 below 1, so
    // this tolerance catches a missing normalization.
    EXPECT_NEAR(1.0f, Dot(mid, mid), 1e-6f);
    // The end points are only 0.25° from the middle, which puts |dot| about 2.4e-6 below 1. The
    // default tolerance would accept either end as the answer.
    ExpectSameRotation(Euler(Vec3(0.0f, 0.25f, 0.0f)), mid, 1e-6f);
}

TEST(MathQuatDot, IsComponentWiseWithoutAbsoluteValue) {
    // 4*8 + 1*5 + 2*6 + 3*7 = 70.
    EXPECT_EQ(70.0f, Dot(Quat(4.0f, 1.0f, 2.0f, 3.0f), Quat(8.0f, 5.0f, 6.0f, 7.0f)));
    const Quat q = Euler(Vec3(10.0f, 20.0f, 30.0f));
    // The sign survives, so code that asks whether two rotations match has to take the absolute
    // value itself, as ExpectSameRotation does.
    EXPECT_NEAR(-1.0f, Dot(q, -q), kTol);
}

TEST(MathAngle, MeasuresTheShorterTurnBetweenRotationsInDegrees) {
    struct Case { Quat a, b; float expected; };
    const Quat id = Identity();
    const std::vector<Case> cases = {
        {id, Euler(Vec3(0.0f, 90.0f, 0.0f)), 90.0f},
        {id, Euler(Vec3(0.0f, 270.0f, 0.0f)), 90.0f},
        {id, Euler(Vec3(180.0f, 0.0f, 0.0f)), 180.0f},
        {Euler(Vec3(0.0f, 0.0f, 30.0f)), Euler(Vec3(0.0f, 0.0f, 75.0f)), 45.0f},
        {Euler(Vec3(10.0f, 20.0f, 30.0f)), -Euler(Vec3(10.0f, 20.0f, 30.0f)), 0.0f},
        {id, Euler(Vec3(0.01f, 0.0f, 0.0f)), 0.01f},
    };
    for (const Case& c : cases) {
        // The 0.01° row needs more than acos of a float dot product: cos(0.005°) is about 1 -
        // 3.8e-9, which rounds to 1 and would give 0°.
        EXPECT_NEAR(c.expected, Angle(c.a, c.b), 1e-3f);
    }
    const Quat q = Euler(Vec3(12.0f, 34.0f, 56.0f));
    // Exactly zero is required even though Dot(q, q) may round to just below 1, where acos would
    // report about 0.04°.
    EXPECT_EQ(0.0f, Angle(q, q));
}

TEST(MathRotateTowards, TurnsByAtMostTheStepAndStopsOnTheTarget) {
    const Quat from = Identity();
    const Quat to = Euler(Vec3(0.0f, 90.0f, 0.0f));
    ExpectSameRotation(Euler(Vec3(0.0f, 30.0f, 0.0f)), RotateTowards(from, to, 30.0f));
    ExpectSameRotation(to, RotateTowards(from, to, 90.0f));
    // 500 / 90 is more than five times the arc, so the step has to be cut to the remaining angle.
    ExpectSameRotation(to, RotateTowards(from, to, 500.0f));
    ExpectSameRotation(from, RotateTowards(from, to, 0.0f));
    // A negative step stays at the start, unlike MoveTowards, where a negative limit moves away
    // from the target.
    ExpectSameRotation(from, RotateTowards(from, to, -10.0f));
    // Measuring the angle confirms that the step is in degrees, and to 0.001° rather than the half
    // degree that ExpectSameRotation lets through.
    EXPECT_NEAR(60.0f, Angle(RotateTowards(from, to, 60.0f), from), 1e-3f);
}

} // namespace
} // namespace ruvo::math
