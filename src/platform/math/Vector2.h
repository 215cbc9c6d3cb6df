/*
 * Defines a small value type of two floats whose basic arithmetic is constexpr and inline, while
 * operations such as normalizing, interpolating and formatting are only declared. Arguments and
 * results are passed by value; an existing vector changes through its public fields, Normalize or
 * the compound assignments.
 */
#pragma once
// A 2D vector with the engine's semantics: == is approximate (difference shorter than 1e-5).

#include <iosfwd>
#include <string>

namespace Fernix::Platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Only declared here, because the struct is still incomplete inside its own body; the
    // constexpr definitions follow it.
    static const Vector2 zero, one, up, down, left, right;

    float Magnitude() const;
    // Avoids the square root, so it suits comparing lengths; compare it with a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Zero for vectors shorter than 1e-5.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    std::string ToString() const; // "(1.00, 2.00)"

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Positive when to lies counter-clockwise from from.
    static float SignedAngle(Vector2 from, Vector2 to);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);

    constexpr Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float d) { return x *= d, y *= d, *this; }
    // d is a copy, which matters when it comes from the vector itself: (4, 2) /= its own x gives
    // (1, 0.5), whereas a reference would see x already changed to 1. A zero d is not checked for.
    constexpr Vector2& operator/=(float d) { return x /= d, y /= d, *this; }

    // Hidden friends: no silent conversion between vector sizes picks them.
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Component-wise, like the engine.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    // 1e-10 is the square of 1e-5, which saves a root. The relation is not transitive: x values 0,
    // 0.8e-5 and 1.6e-5 match their neighbours, but the first and last differ. A NaN component
    // makes the result false, even against itself.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

std::ostream& operator<<(std::ostream& out, Vector2 v);

} // namespace Fernix::Platform
