#pragma once
// Triangles a graphic hands to the renderer: positions in the graphic's local space (or, in a
// draw list, screen pixels), texture coordinates with v up, and vertex colours.

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace Fernix::Platform {

class GlyphAtlas;
class Texture;

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle

    void AddQuad(const Rect& position, const Rect& uv, Color color);
    // A convex polygon, as a fan from its first vertex.
    void AddConvexPolygon(const std::vector<UiVertex>& polygon);
    // Sum of the triangles' areas (for checks and tools).
    float Area() const;
};

// One batch of a graphic: a mesh and what it samples. No texture and no glyph atlas means
// plain white; a glyph atlas is an 8-bit coverage texture.
struct UiMeshPart {
    const Texture* texture = nullptr;
    const GlyphAtlas* glyphs = nullptr;
    UiMesh mesh;
};

} // namespace Fernix::Platform
