#pragma once
// Draws meshes lit by the scene's directional lights and ambient light. Geometry goes to the GPU
// once per mesh version and is kept while it is drawn; a mesh unused for a while is let go.

#include "desktop/gl/ShaderProgram.h"
#include "desktop/gl/Texture.h"
#include "desktop/render/GpuMesh.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Fernix::Desktop {

struct DirectionalLight {
    Platform::Vector3 direction; // where the light travels
    Platform::Color color;       // already times its intensity
};

struct Lighting {
    Platform::Color ambient;
    std::vector<DirectionalLight> lights;
};

// How a surface looks: its material, as the renderer reads it.
struct SurfaceLook {
    Platform::Color color = Platform::Color::white;
    Platform::Color emission = Platform::Color::black;
    const Texture* texture = nullptr;
    bool unlit = false;
    bool transparent = false;
};

class MeshDrawer {
public:
    static constexpr int kMaxLights = 4;

    // `white` stands in for a missing texture.
    explicit MeshDrawer(const Texture& white);

    void Begin(const Platform::Matrix4x4& viewProjection, const Lighting& lighting);
    void Draw(const Platform::Mesh& mesh, const Platform::Matrix4x4& model, const SurfaceLook& look);
    // Lets go of the geometry of meshes not drawn for a number of frames.
    void EndFrame();

private:
    struct Cached {
        GpuMesh gpu;
        int lastFrame;
    };
    const GpuMesh& Upload(const Platform::Mesh& mesh);

    ShaderProgram m_program;
    const Texture& m_white;
    std::unordered_map<std::uint64_t, Cached> m_meshes; // by the mesh's instance id
    int m_frame = 0;
};

} // namespace Fernix::Desktop
