#include "platform/math/Vector3.h"

#include "platform/math/Quaternion.h"
#include "platform/math/VectorAlgorithms.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace Fernix::Platform {

namespace Algorithms = VectorAlgorithms;

namespace {

// A unit vector perpendicular to the unit vector n.
Vector3 OrthoNormal(Vector3 n) {
    // Uses the component pair whose squares sum to at least about 0.5, so k never divides by a
    // length near zero. For (0, 0, 1) the result is (0, -1, 0).
    if (std::fabs(n.z) > 0.70710678f) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

} // namespace

float Vector3::Magnitude() const {
    return Algorithms::Magnitude(*this);
}
Vector3 Vector3::Normalized() const {
    return Algorithms::Normalized(*this);
}
std::string Vector3::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return Algorithms::Lerp(a, b, t);
}
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return Algorithms::LerpUnclamped(a, b, t);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float magnitudeA = a.Magnitude();
    const float magnitudeB = b.Magnitude();
    constexpr float epsilon = Algorithms::kNormalizeEpsilon;
    // A vector of almost no length has no usable direction, and the cosine below would divide by
    // about zero.
    if (magnitudeA < epsilon || magnitudeB < epsilon) return LerpUnclamped(a, b, t);
    const float cosine = Dot(a, b) / (magnitudeA * magnitudeB);
    // Nearly parallel vectors have a cross product too small to give an axis, and a straight blend
    // is then almost the same.
    if (cosine > 1.0f - epsilon) return LerpUnclamped(a, b, t);
    const Vector3 unitA = a / magnitudeA;
    // Opposite vectors have no unique turning plane either, so a perpendicular axis is chosen.
    // Handling both extremes apart also keeps acos within its domain.
    const bool opposite = cosine < -1.0f + epsilon;
    const Vector3 axis = opposite ? OrthoNormal(unitA) : Cross(a, b).Normalized();
    const float angle = (opposite ? Mathf::PI : std::acos(cosine)) * t;
    const float magnitude = Mathf::LerpUnclamped(magnitudeA, magnitudeB, t);
    // Turns the direction first, then applies the blended length: (2, 0, 0) to (0, 4, 0) at t 0.5
    // turns 45 degrees with length 3, about (2.12, 2.12, 0).
    return Quaternion::AngleAxis(angle * Mathf::Rad2Deg, axis) * unitA * magnitude;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return Algorithms::MoveTowards(current, target, maxDistanceDelta);
}

// Follows the target like a critically damped spring. Pass the same currentVelocity on successive
// calls, as it carries the motion between them.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // The floor keeps omega finite for a zero or negative smoothTime.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the gap limits the speed; the target is then shifted to match, so the real one is
    // saved for the overshoot test.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 originalTarget = target;
    target = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot the target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Leftover speed would carry the next call past the target.
        currentVelocity = zero;
    }
    return output;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMagnitude = Dot(onNormal, onNormal);
    if (sqrMagnitude < Mathf::Epsilon) return zero;
    // Dividing by the squared length lets onNormal have other than unit length: (3, 4, 0) onto (2,
    // 0, 0) gives (3, 0, 0).
    return onNormal * Dot(vector, onNormal) / sqrMagnitude;
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float sqrMagnitude = Dot(planeNormal, planeNormal);
    // Without a usable normal there is no plane, so nothing is removed.
    if (sqrMagnitude < Mathf::Epsilon) return vector;
    return vector - planeNormal * Dot(vector, planeNormal) / sqrMagnitude;
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    return Algorithms::Reflect(inDirection, inNormal);
}
float Vector3::Angle(Vector3 from, Vector3 to) {
    return Algorithms::Angle(from, to);
}
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product follows the turn from one vector to the other, so reversing axis flips the
    // sign.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}
Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return Algorithms::ClampMagnitude(vector, maxLength);
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << v.ToString();
}

} // namespace Fernix::Platform
