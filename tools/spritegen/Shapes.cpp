/*
 * Builds shapes as functions from a point to a signed distance, and turns them into pixels.
 * Circles, boxes, polygons and segments are the leaves; Union, Subtract and Outline wrap other
 * shapes and combine their distances, so one call runs down the whole tree. Canvas::Paint
 * evaluates the shape once per pixel and blends the colour in, so later paint covers earlier
 * paint. BleedColour belongs after the painting, because it reads the finished alpha.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Spritegen {

Shape Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return (p - centre).Magnitude() - radius; };
}

Shape RoundedBox(Vector2 centre, Vector2 halfSize, float topLeft, float topRight, float bottomRight,
                 float bottomLeft) {
    return [=](Vector2 p) {
        const Vector2 local = p - centre;
        const float radius =
            local.x < 0 ? (local.y > 0 ? topLeft : bottomLeft) : (local.y > 0 ? topRight : bottomRight);
        // Measures from an inner box shrunk by the corner radius, then takes the radius off again.
        // With half size 32 and radius 24, the centre gives -8 - 24 = -32 and the square corner
        // about 33.9 - 24 = 9.9, which is outside.
        const Vector2 q{std::abs(local.x) - halfSize.x + radius, std::abs(local.y) - halfSize.y + radius};
        const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape RoundedBox(Vector2 centre, Vector2 halfSize, float radius) {
    return RoundedBox(centre, halfSize, radius, radius, radius, radius);
}

namespace {

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // Projects p onto the line and clamps to the ends: for (0,0) to (10,0), the point (15,0) gives
    // 1.5, clamped to 1, so the distance is 5. The ends must differ, as their squared distance
    // divides.
    const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
    return (p - (a + ab * t)).Magnitude();
}

} // namespace

Shape Polygon(std::vector<Vector2> points) {
    return [points = std::move(points)](Vector2 p) {
        float distance = INFINITY;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[j], b = points[i];
            distance = std::min(distance, DistanceToSegment(p, a, b));
            // Counts edges crossed by a ray towards +x; an odd count means inside. Comparing both
            // ends with the same strict test counts a shared corner correctly and skips level
            // edges, so the division by a.y - b.y is not by zero.
            if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
                inside = !inside;
        }
        return inside ? -distance : distance;
    };
}

Shape Segment(Vector2 from, Vector2 to, float halfWidth) {
    return [=](Vector2 p) { return DistanceToSegment(p, from, to) - halfWidth; };
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
    // A point stays inside only if it is inside `from` and outside `cut`, hence the negated
    // distance.
    return [from = std::move(from), cut = std::move(cut)](Vector2 p) { return std::max(from(p), -cut(p)); };
}

Shape Outline(Shape shape, float halfWidth) {
    return [shape = std::move(shape), halfWidth](Vector2 p) { return std::abs(shape(p)) - halfWidth; };
}

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width * height)) {}

void Canvas::Paint(const Shape& shape, Color color) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // Samples at the pixel's centre: an edge through it gives 0.5, and half a pixel
            // further in gives full coverage.
            const float coverage = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Color& pixel = m_pixels[static_cast<std::size_t>(y * m_width + x)];
            const float a = color.a * coverage;
            const float outA = a + pixel.a * (1.0f - a);
            const auto blend = [&](float over, float under) {
                // Colours are stored without alpha multiplied in, so the mix is divided by the new
                // alpha. White at half coverage on a clear pixel stays white, with alpha 0.5.
                return outA > 0.0f ? (over * a + under * pixel.a * (1.0f - a)) / outA : 0.0f;
            };
            pixel = {blend(color.r, pixel.r), blend(color.g, pixel.g), blend(color.b, pixel.b), outA};
        }
}

void Canvas::BleedColour(int passes) {
    const auto index = [this](int x, int y) { return static_cast<std::size_t>(y * m_width + x); };
    // Kept apart from alpha, because filled pixels stay at alpha 0 and must still count as sources
    // in the next pass.
    std::vector<bool> coloured(m_pixels.size());
    for (std::size_t i = 0; i < m_pixels.size(); ++i)
        coloured[i] = m_pixels[i].a > 0.0f;
    for (int pass = 0; pass < passes; ++pass) {
        // Results go to a copy, so a pixel filled in this pass cannot feed its neighbours until
        // the next; the colour spreads one pixel a pass, diagonals included.
        std::vector<Color> next = m_pixels;
        std::vector<bool> nextColoured = coloured;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                if (coloured[index(x, y)]) continue;
                float r = 0.0f, g = 0.0f, b = 0.0f;
                int count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(m_height - 1, y + 1); ++ny)
                    for (int nx = std::max(0, x - 1); nx <= std::min(m_width - 1, x + 1); ++nx) {
                        if (!coloured[index(nx, ny)]) continue;
                        const Color& n = m_pixels[index(nx, ny)];
                        r += n.r, g += n.g, b += n.b, ++count;
                    }
                if (count == 0) continue;
                const float share = 1.0f / static_cast<float>(count);
                next[index(x, y)] = {r * share, g * share, b * share, 0.0f};
                nextColoured[index(x, y)] = true;
            }
        m_pixels = std::move(next);
        coloured = std::move(nextColoured);
    }
}

} // namespace Spritegen
