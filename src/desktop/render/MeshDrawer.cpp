/*
 * Draws lit meshes through one shader program and keeps their GPU copies between frames. Begin
 * sets what a whole view shares (camera matrix, ambient colour, lights), and the Draw calls after
 * it rely on those values. Draw fetches the geometry through Upload, which stamps it with the
 * current frame, and EndFrame uses the stamps to drop what has gone unused.
 */
#include "desktop/render/MeshDrawer.h"

#include "desktop/render/Shaders.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <string>

namespace Fernix::Desktop {

namespace {

using Platform::Matrix4x4;

constexpr int kFramesKept = 120;

void SetVector(ShaderProgram& program, const std::string& name, Platform::Vector3 v) {
    program.Set(name, v.x, v.y, v.z);
}

void SetRgb(ShaderProgram& program, const std::string& name, Platform::Color c) {
    program.Set(name, c.r, c.g, c.b);
}

} // namespace

MeshDrawer::MeshDrawer(const Texture& white)
    : m_program("lit", Shaders::kLitVertex, Shaders::kLitFragment), m_white(white) {}

void MeshDrawer::Begin(const Matrix4x4& viewProjection, const Lighting& lighting) {
    m_program.Use();
    m_program.SetMatrix("uViewProjection", viewProjection.Data());
    m_program.Set("uTexture", 0);
    SetRgb(m_program, "uAmbient", lighting.ambient);
    // The shader's light arrays hold kMaxLights entries, so of six lights the first four in the
    // list are used and the rest add nothing.
    const int count = std::min(static_cast<int>(lighting.lights.size()), kMaxLights);
    m_program.Set("uLightCount", count);
    for (int i = 0; i < count; ++i) {
        const DirectionalLight& light = lighting.lights[static_cast<std::size_t>(i)];
        SetVector(m_program, "uLightTowards[" + std::to_string(i) + "]", (-light.direction).Normalized());
        SetRgb(m_program, "uLightColor[" + std::to_string(i) + "]", light.color);
    }
}

const GpuMesh& MeshDrawer::Upload(const Platform::Mesh& mesh) {
    auto found = m_meshes.find(mesh.InstanceId());
    // A stale copy has to be erased first, since emplace would leave the old entry under the same
    // id in place.
    if (found != m_meshes.end() && found->second.gpu.Version() != mesh.Version()) {
        m_meshes.erase(found);
        found = m_meshes.end();
    }
    if (found == m_meshes.end())
        found = m_meshes.emplace(mesh.InstanceId(), Cached{GpuMesh(mesh), m_frame}).first;
    found->second.lastFrame = m_frame;
    return found->second.gpu;
}

void MeshDrawer::Draw(const Platform::Mesh& mesh, const Matrix4x4& model, const SurfaceLook& look) {
    if (mesh.Triangles().empty()) return;
    const GpuMesh& gpu = Upload(mesh);
    m_program.Use();
    m_program.SetMatrix("uModel", model.Data());
    // The inverse transpose keeps normals square to the surface under uneven scale: stretching x
    // by 2 halves a normal's x.
    m_program.SetMatrix("uNormalMatrix", model.Inverse().Transpose().Data());
    m_program.Set("uColor", look.color.r, look.color.g, look.color.b, look.color.a);
    SetRgb(m_program, "uEmission", look.emission);
    m_program.Set("uUnlit", look.unlit ? 1 : 0);
    m_program.Set("uTextured", look.texture ? 1 : 0);
    (look.texture ? look.texture : &m_white)->Bind(0);
    gpu.Draw();
}

void MeshDrawer::EndFrame() {
    ++m_frame;
    // Geometry last drawn at frame 10 stays until the counter reaches 131, the first difference
    // above 120.
    std::erase_if(m_meshes,
                  [this](const auto& entry) { return m_frame - entry.second.lastFrame > kFramesKept; });
}

} // namespace Fernix::Desktop
