#pragma once
// Draws what one camera sees: its clear (sky, colour, depth or nothing), the opaque meshes lit by
// the directional lights and the ambient light, then what is see-through (transparent meshes,
// lines, trails, particles) from the back to the front.

#include "desktop/render/FlatBatch.h"
#include "desktop/render/MeshDrawer.h"
#include "desktop/render/SkyDrawer.h"
#include "desktop/window/Letterbox.h"

#include <functional>
#include <vector>

namespace Fernix::Platform {
class Camera;
class LineRenderer;
class ParticleSystemRenderer;
class Renderer;
class TrailRenderer;
} // namespace Fernix::Platform

namespace Fernix::Desktop {

class TextureCache;

class SceneRenderer {
public:
    SceneRenderer(FlatBatch& batch, TextureCache& textures);

    // Into `viewport` of the bound target.
    void Render(const Platform::Camera& camera, const Viewport& viewport);
    void EndFrame() { m_meshes.EndFrame(); }

private:
    struct SeeThrough {
        int sortingOrder;
        float distance;
        std::function<void()> draw;
    };
    struct View {
        const Platform::Camera& camera;
        Platform::Matrix4x4 viewProjection;
        Platform::Vector3 eye;
        Platform::Vector3 towardsViewer;
    };

    void Clear(const Platform::Camera& camera, const Viewport& viewport);
    // Draws what is opaque and hands back the rest, to draw after it.
    std::vector<SeeThrough> DrawOpaque(const View& view);
    void DrawSky();
    void CollectSeeThrough(const View& view, Platform::Renderer& renderer, std::vector<SeeThrough>& items);
    void DrawLine(const View& view, const Platform::LineRenderer& line);
    void DrawTrail(const View& view, const Platform::TrailRenderer& trail);
    void DrawParticles(const View& view, const Platform::ParticleSystemRenderer& renderer);

    FlatBatch& m_batch;
    TextureCache& m_textures;
    MeshDrawer m_meshes;
    SkyDrawer m_sky;
    Texture m_softDisc;
};

} // namespace Fernix::Desktop
