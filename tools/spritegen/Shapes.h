#pragma once
// Shapes as signed distance functions in pixels (negative inside), painted onto a canvas with
// antialiased edges. Every sprite is made of these, so every build draws the same pixels.

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <functional>
#include <vector>

namespace Spritegen {

using Fernix::Platform::Color;
using Fernix::Platform::Vector2;

using Shape = std::function<float(Vector2)>;

Shape Circle(Vector2 centre, float radius);
// A rectangle around centre with rounded corners: radii top-left, top-right, bottom-right, bottom-left.
Shape RoundedBox(Vector2 centre, Vector2 halfSize, float topLeft, float topRight, float bottomRight,
                 float bottomLeft);
Shape RoundedBox(Vector2 centre, Vector2 halfSize, float radius);
// A closed polygon, convex or not, its points in order.
Shape Polygon(std::vector<Vector2> points);
// A thick line between two points with round ends.
Shape Segment(Vector2 from, Vector2 to, float halfWidth);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
// The outline of a shape, `halfWidth` to each side of its edge.
Shape Outline(Shape shape, float halfWidth);

// RGBA pixels, rows bottom to top, starting clear.
class Canvas {
public:
    Canvas(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Paints colour over what is there, through the shape's antialiased coverage.
    void Paint(const Shape& shape, Color color);
    Color At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }
    // Gives clear pixels near the painted ones their colour (alpha stays 0), so that filtering the
    // texture does not blend a dark fringe from clear black into the edges.
    void BleedColour(int passes);

private:
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

} // namespace Spritegen
