#include "desktop/render/FlatBatch.h"

#include "desktop/render/Shaders.h"

#include <array>
#include <cstddef>

namespace Fernix::Desktop {

namespace {

using Platform::Rect;

constexpr float kFar = 1e30f;
const Rect kNoClip = Rect::MinMaxRect(-kFar, -kFar, kFar, kFar);
constexpr std::uint8_t kWhitePixel[] = {255, 255, 255, 255};

} // namespace

FlatBatch::FlatBatch()
    : m_program("flat", Shaders::kFlatVertex, Shaders::kFlatFragment),
      m_white({1, 1}, TextureFormat::Rgba8, kWhitePixel), m_vertexArray(MakeGlVertexArray()),
      m_buffer(MakeGlBuffer()), m_clip(kNoClip) {
    glBindVertexArray(m_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer.Get());
    FloatAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, x));
    FloatAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, u));
    FloatAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, r));
    glBindVertexArray(0);
}

void FlatBatch::Begin(const Platform::Matrix4x4& viewProjection) {
    m_vertices.clear();
    m_texture = nullptr;
    m_clip = kNoClip;
    m_program.Use();
    m_program.SetMatrix("uViewProjection", viewProjection.Data());
    m_program.Set("uTexture", 0);
}

void FlatBatch::SetClip(const Rect& clip) {
    if (clip == m_clip) return;
    Flush();
    m_clip = clip;
}

void FlatBatch::ClearClip() {
    SetClip(kNoClip);
}

void FlatBatch::AddTriangles(const Texture* texture, const std::vector<FlatVertex>& vertices) {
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
    AddTriangles(texture, {at(0), at(1), at(2), at(0), at(2), at(3)});
}

void FlatBatch::Flush() {
    if (m_vertices.empty()) return;
    m_program.Use();
    m_program.Set("uClip", m_clip.XMin(), m_clip.YMin(), m_clip.XMax(), m_clip.YMax());
    m_texture->Bind(0);
    glBindVertexArray(m_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(FlatVertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    glBindVertexArray(0);
    m_vertices.clear();
}

} // namespace Fernix::Desktop
