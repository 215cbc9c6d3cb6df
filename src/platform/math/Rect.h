#pragma once
// An axis-aligned rectangle: position (x, y) of its minimum corner and its size. A negative size
// ("inverted") only counts where allowInverse says so, as in the engine.

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Fernix::Platform {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Like the engine, Min is (x, y) and Max is (x + width, y + height), even for a negative size.
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr float XMin() const { return x; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMin() const { return y; }
    constexpr float YMax() const { return y + height; }

    // Minimum edges inside, maximum edges outside. With allowInverse a negative size counts too.
    bool Contains(Vector2 point) const;
    bool Contains(Vector3 point, bool allowInverse = false) const;
    // Shared area of non-zero size.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;

    // A point as 0..1 of the rectangle (clamped) and back.
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized);

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect Rect::zero{};

} // namespace Fernix::Platform
