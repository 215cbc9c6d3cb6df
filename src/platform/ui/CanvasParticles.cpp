/*
 * Builds the canvas mesh for a particle system on the same object: PopulateMesh colours each
 * particle and has Dot turn it into a textured square, gathering them all in one mesh part.
 */
#include "platform/ui/CanvasParticles.h"

#include "platform/render/ParticleLook.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Texture2D.h"

#include <array>

namespace Fernix::Platform {

namespace {

// Serves as both square corner and texture coordinate, listed round the outline because the four
// points go in as one polygon.
constexpr std::array<Vector2, 4> kCorners{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};

// The dot round the particle, a square of its size in its simulation space, in the rectangle's
// plane; `world` is the rectangle's transform when the system simulates in the world.
std::vector<UiVertex> Dot(const Particle& particle, const Transform* world, Color color) {
    std::vector<UiVertex> dot;
    for (const Vector2 corner : kCorners) {
        // Centres the square on the particle: at size 4, corner (0, 1) gives offset (-2, 2).
        const Vector3 offset((corner.x - 0.5f) * particle.size, (corner.y - 0.5f) * particle.size, 0.0f);
        // The offset is added before the inverse transform, so in world space the size is in world
        // units too.
        const Vector3 at =
            world ? world->InverseTransformPoint(particle.position + offset) : particle.position + offset;
        dot.push_back({{at.x, at.y}, corner, color});
    }
    return dot;
}

} // namespace

void CanvasParticles::Describe(TypeBuilder<CanvasParticles>& t) {
    t.Name("CanvasParticles").Base<Graphic>();
}

void CanvasParticles::PopulateMesh(std::vector<UiMeshPart>& parts) const {
    const auto* system = GetGameObject()->GetComponent<ParticleSystem>();
    // With no system or no particles, no part is added.
    if (!system || system->Particles().empty()) return;
    const bool inWorld = system->main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform* world = inWorld ? &GetTransform() : nullptr;
    const Color tint = DrawColor();
    UiMeshPart part;
    part.texture = &SoftDisc();
    for (const Particle& particle : system->Particles()) {
        Color color = particle.color * tint;
        color.a *= FadeOf(particle);
        part.mesh.AddConvexPolygon(Dot(particle, world, color));
    }
    parts.push_back(std::move(part));
}

} // namespace Fernix::Platform
