#pragma once
// A rotation in the engine's left-handed frame. Euler angles are degrees applied Z, then X, then Y
// (rotation = Y * X * Z). a * b rotates by b first, then by a.

#include "platform/math/Vector3.h"

#include <iosfwd>
#include <string>

namespace Fernix::Platform {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each angle in [0, 360), like the engine.
    Vector3 EulerAngles() const;
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // angle in degrees; identity gives angle 0 and axis right.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Identity for a zero forward; when up is parallel to forward, the shortest turn from +Z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);

    // The conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Identity for a zero quaternion.
    static Quaternion Normalize(Quaternion q);
    Quaternion Normalized() const { return Normalize(*this); }
    std::string ToString() const; // "(0.00000, 0.00000, 0.00000, 1.00000)"

    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
    }
    Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
    // Same rotation within the engine's tolerance; q and -q compare unequal, as in the engine.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 0.000001f; }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

std::ostream& operator<<(std::ostream& out, Quaternion q);

} // namespace Fernix::Platform
