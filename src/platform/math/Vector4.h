/*
 * Defines a value type of four floats with inline constexpr arithmetic and implicit conversions to
 * and from the smaller vectors. Operations such as length, interpolation and formatting are only
 * declared. All four components count equally, so w also affects length, dot product and equality.
 */
#pragma once
// A 4D vector; also the bridge between colours and vectors. == is approximate like Vector3.

#include "platform/math/Vector3.h"

#include <iosfwd>
#include <string>

namespace Fernix::Platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // w may be left out and is then 0, not 1, so a point meant for a homogeneous transform needs
    // its w given.
    constexpr Vector4(float x, float y, float z, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // Implicit both ways, like the engine: missing components are 0, extra ones dropped.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    // Needed beside the Vector3 constructor, because C++ does not chain two user-defined
    // conversions (Vector2 to Vector3 to Vector4) implicitly.
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6).
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector4 zero, one;

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Zero for vectors shorter than 1e-5.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }
    std::string ToString() const; // "(1.00, 2.00, 3.00, 4.00)"

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    // The way to multiply component by component, since operator* here takes only a vector and a
    // number.
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(Vector4 a, Vector4 b);
    static Vector4 Max(Vector4 a, Vector4 b);

    constexpr Vector4& operator+=(Vector4 o) { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
    constexpr Vector4& operator-=(Vector4 o) { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
    constexpr Vector4& operator*=(float d) { return x *= d, y *= d, z *= d, w *= d, *this; }
    // The comma operator runs left to right and yields *this last, so calls can be chained. A zero
    // d is not checked for.
    constexpr Vector4& operator/=(float d) { return x /= d, y /= d, z /= d, w /= d, *this; }

    // Hidden friends: no silent conversion between vector sizes picks them.
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    // Compares squared length with 1e-5 squared. Small differences in several components add up:
    // 0.6e-5 in one still matches, but in all four the distance is 1.2e-5 and the vectors differ.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

// Defined after the struct because a constexpr object needs a complete type; inline lets several
// source files include it.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

std::ostream& operator<<(std::ostream& out, Vector4 v);

} // namespace Fernix::Platform
