/*
 * Collects coloured, textured triangles and draws them together for as long as texture and clip
 * stay the same. Begin sets the projection and empties the batch, the Add calls queue vertices,
 * and a change of texture or clip flushes what is queued. The caller has to Flush after the last
 * triangles, and textures have to stay alive until then, because only a pointer is kept.
 */
#include "desktop/render/FlatBatch.h"

#include "desktop/render/Shaders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Fernix::Desktop {

namespace {

using Platform::Rect;
using Platform::Vector3;

constexpr std::uint8_t kWhitePixel[] = {255, 255, 255, 255};

} // namespace

FlatBatch::FlatBatch()
    : m_program("flat", Shaders::kFlatVertex, Shaders::kFlatFragment),
      m_white({1, 1}, TextureFormat::Rgba8, kWhitePixel), m_vertexArray(MakeGlVertexArray()),
      m_buffer(MakeGlBuffer()) {
    // The vertex array records the buffer bound at each attribute call, so both are bound before
    // the attributes are set.
    glBindVertexArray(m_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer.Get());
    FloatAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, x));
    FloatAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, u));
    FloatAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, r));
    glBindVertexArray(0);
}

void FlatBatch::Begin(const Platform::Matrix4x4& viewProjection) {
    // Drops queued vertices without drawing them, so an earlier batch has to be flushed first.
    m_vertices.clear();
    m_texture = nullptr;
    m_clip.reset();
    m_viewProjection = viewProjection;
    // ApplyClip uses this copy, so the viewport has to be set before Begin and left alone until
    // the last Flush.
    glGetIntegerv(GL_VIEWPORT, m_viewport.data());
    m_program.Use();
    m_program.SetMatrix("uViewProjection", viewProjection.Data());
    m_program.Set("uTexture", 0);
}

void FlatBatch::SetClip(const Rect& clip) {
    if (m_clip == clip) return;
    // Queued triangles belong to the old clip and have to be drawn before it changes.
    Flush();
    m_clip = clip;
}

void FlatBatch::ClearClip() {
    if (!m_clip) return;
    Flush();
    m_clip.reset();
}

void FlatBatch::ApplyClip() const {
    if (!m_clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Corners to window pixels: through clip space, then the viewport.
    const auto pixel = [this](float x, float y) {
        const Vector3 ndc = m_viewProjection.MultiplyPoint({x, y, 0.0f});
        return std::pair(m_viewport[0] + (ndc.x + 1.0f) / 2.0f * static_cast<float>(m_viewport[2]),
                         m_viewport[1] + (ndc.y + 1.0f) / 2.0f * static_cast<float>(m_viewport[3]));
    };
    const auto [x0, y0] = pixel(m_clip->XMin(), m_clip->YMin());
    const auto [x1, y1] = pixel(m_clip->XMax(), m_clip->YMax());
    // Min and max keep the box upright when the projection flips an axis. In an 800-pixel viewport
    // starting at 0, x from -0.5 to 0.5 in normalised coordinates becomes 200 to 600, a width of
    // 400.
    const auto left = static_cast<GLint>(std::lround(std::min(x0, x1)));
    const auto bottom = static_cast<GLint>(std::lround(std::min(y0, y1)));
    const auto right = static_cast<GLint>(std::lround(std::max(x0, x1)));
    const auto top = static_cast<GLint>(std::lround(std::max(y0, y1)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

void FlatBatch::AddTriangles(const Texture* texture, const std::vector<FlatVertex>& vertices) {
    // Untextured triangles sample the white pixel, so they need no shader of their own.
    if (!texture) texture = &m_white;
    if (texture != m_texture) {
        Flush();
        m_texture = texture;
    }
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

void FlatBatch::AddQuad(const Texture* texture, const std::array<Platform::Vector3, 4>& corners,
                        const Rect& uv, Platform::Color color) {
    const std::array<Platform::Vector2, 4> uvs = {
        Platform::Vector2(uv.XMin(), uv.YMin()), Platform::Vector2(uv.XMin(), uv.YMax()),
        Platform::Vector2(uv.XMax(), uv.YMax()), Platform::Vector2(uv.XMax(), uv.YMin())};
    const auto at = [&](int i) { return FlatVertex::At(corners[i], uvs[i], color); };
    // Two triangles share the diagonal from corner 0 to corner 2. Corners go around the quad in
    // the order of uvs: (min, min), (min, max), (max, max), (max, min).
    AddTriangles(texture, {at(0), at(1), at(2), at(0), at(2), at(3)});
}

void FlatBatch::Flush() {
    // Also guards m_texture, which is null after Begin until the first AddTriangles.
    if (m_vertices.empty()) return;
    m_program.Use();
    ApplyClip();
    m_texture->Bind(0);
    glBindVertexArray(m_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(FlatVertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    glBindVertexArray(0);
    // The scissor would otherwise also cut later drawing and clears outside this batch.
    glDisable(GL_SCISSOR_TEST);
    m_vertices.clear();
}

} // namespace Fernix::Desktop
