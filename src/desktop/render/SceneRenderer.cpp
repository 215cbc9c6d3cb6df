/*
 * Renders one camera's view in a fixed order: clear, opaque meshes, sky, then see-through items.
 * DrawOpaque walks the renderers once, draws the opaque meshes and returns the others as
 * SeeThrough entries, whose stored closures Render sorts and runs last. The closures refer to the
 * View built in Render, so they are good only within that call. Meshes go through the MeshDrawer,
 * while lines, trails and particles become world-space geometry in the shared FlatBatch. OpenGL
 * state carries over from step to step, so moving a step changes what later ones draw with.
 */
#include "desktop/render/SceneRenderer.h"

#include "desktop/render/MaterialLook.h"
#include "desktop/render/StrokeGeometry.h"
#include "desktop/render/TextureCache.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleLook.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Fernix::Desktop {

namespace {

using namespace Platform;

const Color kSkyHorizon{0.80f, 0.88f, 0.96f};
const Color kSkyTop{0.33f, 0.56f, 0.86f};

// The culling mask has one bit per layer: for layer 3, a mask of 8 shifted right by 3 leaves 1, so
// the object is seen, while a mask of 4 leaves 0.
bool Sees(const Camera& camera, const Renderer& renderer) {
    return renderer.IsVisible() && (camera.CullingMask() >> renderer.GetGameObject()->Layer() & 1) != 0;
}

// A light counts for the whole view as soon as its mask shares one bit with the camera's; the
// layer of the mesh being lit plays no part. Lights that are not directional are left out.
Lighting SceneLighting(int cullingMask) {
    Lighting lighting{RenderSettings::AmbientLight(), {}};
    for (const Light* light : Light::AllLights())
        if (light->GetLightType() == LightType::Directional && (light->CullingMask() & cullingMask) != 0)
            lighting.lights.push_back(
                {light->GetTransform().Forward(), light->GetColor() * light->Intensity()});
    return lighting;
}

void OpaqueState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both sides of a face are drawn, so the winding set below hides nothing; it decides
    // gl_FrontFacing, by which the lit shader picks the front or the back light.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW); // the engine's front faces wind clockwise
}

void SeeThroughBlending() {
    glEnable(GL_BLEND);
    // Colour blends by the source's alpha, but alpha itself adds up as coverage: 0.5 drawn over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Using the source alpha as its own factor would give 0.5
    // and leave a render texture too thin.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through items are still tested against the opaque depth but write none, so one cannot
    // cut away another that is drawn after it.
    glDepthMask(GL_FALSE);
}

// How far from the eye a mesh's bounding sphere reaches.
float FarthestReach(Vector3 eye, const Matrix4x4& model, const Bounds& bounds) {
    // Each half-axis is transformed by itself so that its length takes in the object's scale.
    // Extents of (1, 1, 1) at scale 2 give lengths (2, 2, 2) and a radius of about 3.46; with the
    // centre 10 away, the reach is 13.46.
    const Vector3 e = bounds.extents;
    const Vector3 scaledExtents(model.MultiplyVector({e.x, 0, 0}).Magnitude(),
                                model.MultiplyVector({0, e.y, 0}).Magnitude(),
                                model.MultiplyVector({0, 0, e.z}).Magnitude());
    return Vector3::Distance(eye, model.MultiplyPoint3x4(bounds.center)) + scaledExtents.Magnitude();
}

} // namespace

// The batch and the texture cache are kept by reference and must outlive this object.
SceneRenderer::SceneRenderer(FlatBatch& batch, TextureCache& textures)
    : m_batch(batch), m_textures(textures), m_meshes(batch.White()),
      m_softDisc({kSoftDiscSize, kSoftDiscSize}, TextureFormat::Rgba8, SoftDiscPixels(), TextureSampling::Mipmapped) {
}

void SceneRenderer::Clear(const Camera& camera, const Viewport& viewport) {
    // glClear ignores the viewport, so without the scissor it would wipe the whole target,
    // including what lies outside this camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    const Color background = camera.BackgroundColor();
    switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox: // the sky is drawn after the opaque meshes, where they left room
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::SolidColor:
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::Render(const Camera& camera, const Viewport& viewport) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(camera, viewport);
    const Transform& eye = camera.GetTransform();
    // The closures collected by DrawOpaque hold this view by reference, so it has to live until
    // the last of them has run below. One direction towards the viewer, minus the camera's
    // forward, serves for the whole view.
    const View view{camera, camera.ProjectionMatrix() * camera.WorldToCameraMatrix(), eye.Position(),
                    -eye.Forward()};
    std::vector<SeeThrough> seeThrough = DrawOpaque(view);
    // The sky has to come before the see-through items: they leave no depth behind, so a sky drawn
    // later would paint over them.
    if (camera.ClearFlags() == CameraClearFlags::Skybox) DrawSky();
    // Sorting order wins over distance, and within one order the farthest goes first. Items of
    // order 0 at distances 5 and 20 and one of order 1 at 50 are drawn as 20, 5, 50. Ties keep the
    // order in which the renderers were listed.
    std::stable_sort(seeThrough.begin(), seeThrough.end(), [](const SeeThrough& a, const SeeThrough& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.distance > b.distance;
    });
    SeeThroughBlending();
    for (const SeeThrough& item : seeThrough)
        item.draw();
    // Depth writes must be on again before the next camera, because glClear leaves the depth
    // buffer untouched while the mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

// Opaque meshes go in the order of how far they reach, nearest first: what lies in front is drawn
// before what it hides, and a floor or backdrop that spans the park comes last, so a software
// renderer skips shading what the depth test already hides.
std::vector<SceneRenderer::SeeThrough> SceneRenderer::DrawOpaque(const View& view) {
    struct Opaque {
        const Mesh* mesh;
        Matrix4x4 model;
        SurfaceLook look;
        float reach;
    };
    std::vector<Opaque> opaque;
    std::vector<SeeThrough> seeThrough;
    for (Renderer* renderer : Renderer::All()) {
        if (!Sees(view.camera, *renderer)) continue;
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        const SurfaceLook look = LookOf(renderer->SharedMaterial(), m_textures);
        // Whatever is not an opaque mesh goes to the later pass. A mesh renderer without a mesh
        // lands here too, but no entry is made for it.
        if (!meshRenderer || !meshRenderer->GetMesh() || look.transparent) {
            CollectSeeThrough(view, *renderer, seeThrough);
            continue;
        }
        const Mesh& mesh = *meshRenderer->GetMesh();
        const Matrix4x4 model = renderer->GetTransform().LocalToWorldMatrix();
        opaque.push_back({&mesh, model, look, FarthestReach(view.eye, model, mesh.GetBounds())});
    }
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Opaque& a, const Opaque& b) { return a.reach < b.reach; });
    OpaqueState();
    m_meshes.Begin(view.viewProjection, SceneLighting(view.camera.CullingMask()));
    for (const Opaque& item : opaque)
        m_meshes.Draw(*item.mesh, item.model, item.look);
    return seeThrough;
}

// At the far plane behind the depth test: only the pixels no opaque mesh covered are filled.
void SceneRenderer::DrawSky() {
    glEnable(GL_DEPTH_TEST);
    // The sky's depth is exactly 1.0, the same as the cleared buffer, so the test must let equal
    // values pass; a strict less-than would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    m_sky.Draw(kSkyHorizon, kSkyTop);
    glDepthMask(GL_TRUE);
}

// Queues a draw call for later instead of drawing now. The distance is measured to the object's
// own position, so a long line or a wide particle cloud is sorted as a whole, whatever its points
// do.
void SceneRenderer::CollectSeeThrough(const View& view, Renderer& renderer, std::vector<SeeThrough>& items) {
    const float distance = Vector3::Distance(view.eye, renderer.GetTransform().Position());
    const auto add = [&](std::function<void()> draw) {
        items.push_back({renderer.SortingOrder(), distance, std::move(draw)});
    };
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer); mesh && mesh->GetMesh())
        add([this, &view, mesh] {
            m_meshes.Begin(view.viewProjection, SceneLighting(view.camera.CullingMask()));
            m_meshes.Draw(*mesh->GetMesh(), mesh->GetTransform().LocalToWorldMatrix(),
                          LookOf(mesh->SharedMaterial(), m_textures));
        });
    else if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer))
        add([this, &view, line] { DrawLine(view, *line); });
    else if (const auto* trail = dynamic_cast<const TrailRenderer*>(&renderer))
        add([this, &view, trail] { DrawTrail(view, *trail); });
    else if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(&renderer))
        add([this, &view, particles] { DrawParticles(view, *particles); });
}

void SceneRenderer::DrawLine(const View& view, const LineRenderer& line) {
    std::vector<Vector3> positions = line.WorldPositions();
    // Repeating the first point closes the loop. A square's 4 corners become 5 points, placed at
    // 0, 0.25, 0.5, 0.75 and 1 along the band. Two points are left alone, since closing them would
    // only run back over the same segment.
    if (line.Loop() && positions.size() > 2) positions.push_back(positions.front());
    const SurfaceLook look = LookOf(line.SharedMaterial(), m_textures);
    std::vector<StrokePoint> points;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float along =
            positions.size() > 1 ? static_cast<float>(i) / static_cast<float>(positions.size() - 1) : 0;
        points.push_back({positions[i], line.WidthAt(along), line.ColorAt(along) * look.color, along});
    }
    m_batch.Begin(view.viewProjection);
    m_batch.AddTriangles(look.texture, StrokeStrip(points, view.towardsViewer));
    m_batch.Flush();
}

void SceneRenderer::DrawTrail(const View& view, const TrailRenderer& trail) {
    const SurfaceLook look = LookOf(trail.SharedMaterial(), m_textures);
    std::vector<StrokePoint> points;
    const auto add = [&](Vector3 position, float along) {
        points.push_back({position, trail.WidthAt(along), trail.ColorAt(along) * look.color, along});
    };
    // The band starts at the object itself, newest point first.
    const Vector3 head = trail.GetTransform().Position();
    const auto& recorded = trail.Points();
    // The recorded points run from oldest to newest, so back() is the latest. The object's
    // position is left out when it practically coincides with that point, which avoids a segment
    // without length or direction. A trail that no longer emits starts at its latest recorded
    // point instead.
    if (trail.Emitting() && (recorded.empty() || Vector3::Distance(head, recorded.back().position) > 1e-4f))
        add(head, 0.0f);
    for (auto point = recorded.rbegin(); point != recorded.rend(); ++point)
        add(point->position, trail.PlaceOf(*point));
    m_batch.Begin(view.viewProjection);
    m_batch.AddTriangles(look.texture, StrokeStrip(points, view.towardsViewer));
    m_batch.Flush();
}

void SceneRenderer::DrawParticles(const View& view, const ParticleSystemRenderer& renderer) {
    const auto* system = renderer.GetGameObject()->GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return;
    const SurfaceLook look = LookOf(renderer.SharedMaterial(), m_textures);
    const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = system->GetTransform().LocalToWorldMatrix();
    const Transform& eye = view.camera.GetTransform();
    const Vector3 right = eye.Right(), up = eye.Up();
    m_batch.Begin(view.viewProjection);
    for (const Particle& particle : system->Particles()) {
        // In local space the centre follows the system's transform, but the size does not: the
        // quad is built from the camera's axes in world units, so it faces the camera and ignores
        // the object's scale.
        const Vector3 centre = local ? toWorld.MultiplyPoint3x4(particle.position) : particle.position;
        const Vector3 r = right * (particle.size / 2), u = up * (particle.size / 2);
        Color color = particle.color * look.color;
        color.a *= FadeOf(particle);
        // An untextured particle is drawn as the soft disc, since plain white would show the
        // quad's square outline.
        m_batch.AddQuad(look.texture ? look.texture : &m_softDisc,
                        {centre - r - u, centre - r + u, centre + r + u, centre + r - u}, Rect(0, 0, 1, 1),
                        color);
    }
    m_batch.Flush();
}

} // namespace Fernix::Desktop
