/*
 * Creates, converts and blends rotations stored as quaternions. LookRotation builds an orthogonal
 * basis and converts it through FromBasis, or falls back to FromToRotation when up gives no usable
 * side axis. Slerp and RotateTowards both end in SlerpUnclamped, which hands close rotations to
 * LerpUnclamped. The formulas rely on unit length, so Normalize is applied where a result could
 * drift, and inputs without a direction yield identity.
 */
#include "platform/math/Quaternion.h"

#include "platform/math/Mathf.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace Fernix::Platform {

namespace {

// Shared cut-off for axis lengths, sines and a cosine's distance from 1.
constexpr float kDotEpsilon = 0.000001f;

Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Sum(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// The rotation whose matrix has the unit columns right, up and forward.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // The trace equals 4w² - 1 for a rotation matrix. A positive trace means w is above 0.5, so s,
    // which is 4w, is a sound divisor.
    const float trace = right.x + up.y + forward.z;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s};
    }
    // With w small, the largest diagonal entry picks the largest of x, y and z, keeping s well
    // away from zero.
    if (right.x > up.y && right.x > forward.z) {
        const float s = std::sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        return {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    }
    if (up.y > forward.z) {
        const float s = std::sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        // A half turn about Y has diagonal (-1, 1, -1), so s is 4 and the result is (0, 1, 0, 0).
        return {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    }
    const float s = std::sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
    return {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
}

// The coordinate axis least aligned with v.
Vector3 LeastAlignedAxis(Vector3 v) {
    // Crossing v with this axis cannot vanish for a non-zero v, which FromToRotation needs for a
    // half turn.
    const float ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
    if (ax < ay) return ax < az ? Vector3::right : Vector3::forward;
    return ay < az ? Vector3::up : Vector3::forward;
}

// Radians into degrees in [0, 360), leaving tiny negatives alone as the engine does.
float PositiveDegrees(float radians) {
    constexpr float flip = 0.0001f;
    if (radians < -flip)
        radians += 2.0f * Mathf::PI;
    else if (radians > 2.0f * Mathf::PI - flip)
        radians -= 2.0f * Mathf::PI;
    return radians * Mathf::Rad2Deg;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f,
                hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The product turns about Z first, then X, then Y. EulerAngles undoes exactly this order, so
    // change both together.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // The matrix entries below are only correct for a unit quaternion.
    const Quaternion q = Normalized();
    // The rotation matrix entries the Y * X * Z decomposition needs.
    const float m01 = 2.0f * (q.x * q.y - q.w * q.z), m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y), m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z), m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    constexpr float gimbalLimit = 0.99999f;
    float ex, ey, ez = 0.0f;
    // m12 is -sin(X). Near a quarter turn m02 and m22 both approach 0, so Z is left at 0 and Y
    // takes the whole turn: Euler(90, 30, 10) comes back as (90, 20, 0).
    if (m12 <= -gimbalLimit) { // looking straight down: only Y - Z is defined
        ex = Mathf::PI * 0.5f;
        ey = std::atan2(m01, m00);
    } else if (m12 >= gimbalLimit) { // straight up: only Y + Z is defined
        ex = -Mathf::PI * 0.5f;
        ey = std::atan2(-m01, m00);
    } else {
        // The square root is never negative, which keeps X within -90..90 before PositiveDegrees;
        // -30 is then returned as 330.
        ex = std::atan2(-m12, std::sqrt(m02 * m02 + m22 * m22));
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    return {PositiveDegrees(ex), PositiveDegrees(ey), PositiveDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float magnitude = axis.Magnitude();
    if (magnitude < kDotEpsilon) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    // Dividing by the magnitude normalizes the axis in the same step, so (0, 2, 0) works like (0,
    // 1, 0).
    const Vector3 v = axis * (std::sin(half) / magnitude);
    return {v.x, v.y, v.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalized();
    // Rounding can leave w just past 1, which would make the square root NaN.
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    const float sine = std::sqrt(1.0f - w * w);
    // The axis is undefined without a turn, so a fixed one is returned. This also catches w near
    // -1, a full turn.
    if (sine < kDotEpsilon) {
        angle = 0.0f;
        axis = Vector3::right;
        return;
    }
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    axis = Vector3{q.x, q.y, q.z} / sine;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 unitForward = forward.Normalized();
    if (unitForward == Vector3::zero) return identity;
    // up is only a hint: the side axis comes from it, then the true up is rebuilt at right angles
    // to both. If up is parallel to forward the cross product vanishes.
    const Vector3 right = Vector3::Cross(up, unitForward).Normalized();
    if (right == Vector3::zero) return FromToRotation(Vector3::forward, unitForward);
    return FromBasis(right, Vector3::Cross(unitForward, right), unitForward);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 from = fromDirection.Normalized();
    const Vector3 to = toDirection.Normalized();
    if (from == Vector3::zero || to == Vector3::zero) return identity;
    const float cosine = Vector3::Dot(from, to);
    if (cosine > 1.0f - kDotEpsilon) return identity;
    // For opposite directions the cross product and 1 + cosine both approach 0, so the general
    // formula has nothing to normalize. Any perpendicular axis serves for a half turn.
    if (cosine < -1.0f + kDotEpsilon) return AngleAxis(180.0f, Vector3::Cross(from, LeastAlignedAxis(from)));
    const Vector3 c = Vector3::Cross(from, to);
    // The cross product has length sin and w is 1 + cos, which normalize to the half-angle sine
    // and cosine. X to Y gives (0, 0, 1, 1), a quarter turn about Z.
    return Normalize({c.x, c.y, c.z, 1.0f + cosine});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. Rotations closer
    // than about 0.16 degrees report 0.
    const float cosine = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return cosine > 1.0f - kDotEpsilon ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) { // take the short way round
        cosine = -cosine;
        b = Scaled(b, -1.0f);
    }
    // Near-equal inputs would divide by a sine close to 0. The dot product is the cosine of half
    // the turn, so this covers turns up to about 36 degrees.
    if (cosine >= 0.95f) return LerpUnclamped(a, b, t);
    const float angle = std::acos(cosine);
    const float inverseSine = 1.0f / std::sin(angle);
    return Sum(Scaled(a, std::sin(angle * (1.0f - t)) * inverseSine),
               Scaled(b, std::sin(angle * t) * inverseSine));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
    // A straight blend of two unit quaternions falls short of unit length, so it is normalized
    // again.
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero and snaps exactly to the goal.
    if (angle == 0.0f) return to;
    // For a 90 degree gap and a 30 degree step, t is 1/3. The cap at 1 stops overshoot, while a
    // negative step turns away from the goal.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float magnitude = std::sqrt(Dot(q, q));
    // Catches a magnitude of 0, since Epsilon is the smallest positive float.
    if (magnitude < Mathf::Epsilon) return identity;
    return Scaled(q, 1.0f / magnitude);
}

std::string Quaternion::ToString() const {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << q.ToString();
}

} // namespace Fernix::Platform
