#pragma once
// Collects coloured, textured triangles and draws them with the flat program in as few calls as
// the texture and clip changes allow. Draw order is the order things were added. A clip is a
// scissor box: the rectangle taken through the view-projection onto the viewport.

#include "desktop/gl/ShaderProgram.h"
#include "desktop/gl/Texture.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>
#include <optional>
#include <vector>

namespace Fernix::Desktop {

struct FlatVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;

    static FlatVertex At(Platform::Vector3 position, Platform::Vector2 uv, Platform::Color color) {
        return {position.x, position.y, position.z, uv.x, uv.y, color.r, color.g, color.b, color.a};
    }
};

class FlatBatch {
public:
    FlatBatch();

    // Starts a pass with a view-projection over the current viewport; nothing is clipped until SetClip.
    void Begin(const Platform::Matrix4x4& viewProjection);
    // Only fragments inside the rectangle (in the x-y units of the vertices, on the z = 0 plane)
    // are drawn.
    void SetClip(const Platform::Rect& clip);
    void ClearClip();
    // `texture` none draws plain colour.
    void AddTriangles(const Texture* texture, const std::vector<FlatVertex>& vertices);
    // Two triangles: corners bottom-left, top-left, top-right, bottom-right; uv as a rectangle.
    void AddQuad(const Texture* texture, const std::array<Platform::Vector3, 4>& corners,
                 const Platform::Rect& uv, Platform::Color color);
    // Draws what has been added.
    void Flush();

    const Texture& White() const { return m_white; }

private:
    void ApplyClip() const;

    ShaderProgram m_program;
    Texture m_white;
    GlVertexArray m_vertexArray;
    GlBuffer m_buffer;
    std::vector<FlatVertex> m_vertices;
    const Texture* m_texture = nullptr;
    Platform::Matrix4x4 m_viewProjection;
    std::array<GLint, 4> m_viewport{};
    std::optional<Platform::Rect> m_clip;
};

} // namespace Fernix::Desktop
