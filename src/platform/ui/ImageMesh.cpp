/*
 * Builds image geometry as quads and convex polygons, always keeping positions and texture
 * coordinates in step so that a cut image is cropped rather than squeezed. Slicing splits the
 * rectangle into a three by three grid. Linear fills trim one axis, and radial fills clip the unit
 * square to wedges, which are then mapped onto the rectangle and the texture area. Rectangles are
 * taken by value, so trimming them leaves the caller's copies alone.
 */
#include "platform/ui/ImageMesh.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <array>

namespace Fernix::Platform::ImageMesh {

namespace {

// A radial fill in the unit square: its centre, and the angle it starts from when filling
// clockwise (degrees, counter-clockwise from +x); it sweeps `sweep` degrees in all.
struct Radial {
    Vector2 center;
    float clockwiseStart;
    float sweep;
};

// The rows follow the order of the origin enums in Image. A quarter fill from the bottom left
// turns around (0, 0), starting straight up at 90 degrees and sweeping clockwise to 0.
Radial RadialFor(Image::FillMethod method, int origin) {
    static constexpr std::array<Radial, 4> around90{
        {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, 270, 90}, {{1, 0}, 180, 90}}};
    static constexpr std::array<Radial, 4> around180{
        {{{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, 270, 180}}};
    static constexpr std::array<Radial, 4> around360{{{{0.5f, 0.5f}, -90, 360},
                                                      {{0.5f, 0.5f}, 0, 360},
                                                      {{0.5f, 0.5f}, 90, 360},
                                                      {{0.5f, 0.5f}, 180, 360}}};
    // The origin is a plain int that Image stores unchecked, so it is clamped to the table: -1
    // becomes 0 and 9 becomes 3.
    const auto index = static_cast<std::size_t>(std::clamp(origin, 0, 3));
    switch (method) {
    case Image::FillMethod::Radial90:
        return around90[index];
    case Image::FillMethod::Radial180:
        return around180[index];
    default:
        return around360[index];
    }
}

// Positive when b lies counter-clockwise of a, which is what the clipping sides rely on.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 Direction(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

// Keeps the part of a convex polygon where side * cross(direction, p - center) >= 0.
std::vector<Vector2> ClipHalfPlane(const std::vector<Vector2>& polygon, Vector2 center, Vector2 direction,
                                   float side) {
    std::vector<Vector2> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 previous = polygon[(i + polygon.size() - 1) % polygon.size()];
        const Vector2 current = polygon[i];
        const float fp = side * Cross(direction, previous - center);
        const float fc = side * Cross(direction, current - center);
        // The edge crosses the line, so a point is added where the signed distance reaches zero:
        // distances of 2 and -1 put it two thirds along. Differing signs mean the divisor is not
        // zero. It must come before the current corner to keep the outline in order.
        if ((fp >= 0.0f) != (fc >= 0.0f)) out.push_back(previous + (current - previous) * (fp / (fp - fc)));
        if (fc >= 0.0f) out.push_back(current);
    }
    return out;
}

// A wedge of at most 180° from `from` counter-clockwise to `to`, cut out of the unit square.
void AddWedge(UiMesh& mesh, Rect rect, Rect uv, Vector2 center, float from, float to, Color color) {
    if (to - from <= 0.0f) return;
    std::vector<Vector2> polygon{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Keeps what is counter-clockwise of the first ray and clockwise of the second. That only
    // describes a wedge up to 180 degrees: 0 to 270 would leave one quarter instead of three.
    polygon = ClipHalfPlane(polygon, center, Direction(from), 1.0f);
    polygon = ClipHalfPlane(polygon, center, Direction(to), -1.0f);
    std::vector<UiVertex> vertices;
    // Each point is a fraction of both rectangles. Angles therefore apply to the square before
    // stretching, and a 45 degree ray from a corner reaches the opposite corner in a rectangle of
    // any shape.
    for (Vector2 p : polygon)
        vertices.push_back({{rect.x + p.x * rect.width, rect.y + p.y * rect.height},
                            {uv.x + p.x * uv.width, uv.y + p.y * uv.height},
                            color});
    mesh.AddConvexPolygon(vertices);
}

void AddRadial(UiMesh& mesh, Rect rect, Rect uv, const Radial& radial, float amount, bool clockwise,
               Color color) {
    const float angle = amount * radial.sweep;
    // Wedges are built counter-clockwise, so a clockwise fill ends at the start angle, while the
    // other direction begins at the far end of the sweep. Half of a quarter starting at 90 covers
    // 45 to 90 clockwise, or 0 to 45 otherwise.
    const float from = clockwise ? radial.clockwiseStart - angle : radial.clockwiseStart - radial.sweep;
    const float to = from + angle;
    // Splits the angle into wedges that AddWedge can handle: 270 degrees become 180 and 90.
    for (float start = from; start < to; start += 180.0f)
        AddWedge(mesh, rect, uv, radial.center, start, std::min(start + 180.0f, to), color);
}

// Keeps the first `amount` of one axis, counted from its start or its end.
void Cut(Rect& rect, Rect& uv, bool vertical, bool fromEnd, float amount) {
    float& position = vertical ? rect.y : rect.x;
    float& size = vertical ? rect.height : rect.width;
    float& uvPosition = vertical ? uv.y : uv.x;
    float& uvSize = vertical ? uv.height : uv.width;
    if (fromEnd) {
        // Moves the start while the size is still the full one: keeping 0.3 of 100 from the end
        // shifts by 70 and leaves 30.
        position += size * (1.0f - amount);
        uvPosition += uvSize * (1.0f - amount);
    }
    size *= amount;
    uvSize *= amount;
}

} // namespace

// Shrinks one side to the sprite's ratio and shares out the freed room by the pivot. A 2:1 sprite
// in 100 by 100 becomes 100 by 50, raised by 25 with a centred pivot. Sizes of zero or less return
// the rectangle unchanged, since no ratio exists.
Rect PreserveAspect(Rect rect, Vector2 size, Vector2 pivot) {
    if (size.x <= 0.0f || size.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteRatio = size.x / size.y;
    const float rectRatio = rect.width / rect.height;
    if (spriteRatio > rectRatio) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void AddSliced(UiMesh& mesh, Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, bool fillCenter,
               Color color) {
    // Borders too large for the rectangle shrink in proportion: 30 and 10 in a width of 20 become
    // 15 and 5. The texture borders are left as they are, so corners are scaled down whole.
    const auto fit = [](float& low, float& high, float size) {
        const float both = low + high;
        if (both > size && both > 0.0f) low *= size / both, high *= size / both;
    };
    fit(border.x, border.z, rect.width);
    fit(border.y, border.w, rect.height);
    const std::array<float, 4> xs{rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
    const std::array<float, 4> ys{rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
    const std::array<float, 4> us{uv.XMin(), uv.XMin() + uvBorder.x, uv.XMax() - uvBorder.z, uv.XMax()};
    const std::array<float, 4> vs{uv.YMin(), uv.YMin() + uvBorder.y, uv.YMax() - uvBorder.w, uv.YMax()};
    for (std::size_t ix = 0; ix < 3; ++ix)
        for (std::size_t iy = 0; iy < 3; ++iy) {
            if (!fillCenter && ix == 1 && iy == 1) continue;
            // Drops cells without area, such as the middle when the borders use up the rectangle,
            // or the side of a zero border.
            if (xs[ix + 1] - xs[ix] <= 0.0f || ys[iy + 1] - ys[iy] <= 0.0f) continue;
            mesh.AddQuad(Rect::MinMaxRect(xs[ix], ys[iy], xs[ix + 1], ys[iy + 1]),
                         Rect::MinMaxRect(us[ix], vs[iy], us[ix + 1], vs[iy + 1]), color);
        }
}

void AddFilled(UiMesh& mesh, Rect rect, Rect uv, Image::FillMethod method, int origin, float amount,
               bool clockwise, Color color) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return;
    // A full fill looks the same for every method, so one quad replaces the wedges.
    if (amount >= 1.0f) {
        mesh.AddQuad(rect, uv, color);
        return;
    }
    if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
        // Origin 1 is the right or the top edge; any other value fills from the left or the
        // bottom.
        Cut(rect, uv, method == Image::FillMethod::Vertical, origin == 1, amount);
        mesh.AddQuad(rect, uv, color);
        return;
    }
    AddRadial(mesh, rect, uv, RadialFor(method, origin), amount, clockwise, color);
}

} // namespace Fernix::Platform::ImageMesh
