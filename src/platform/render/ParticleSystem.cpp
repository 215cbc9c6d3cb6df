/*
 * Simulates particles on the CPU in fixed order: age and move the live ones, drop the dead, then
 * emit what the elapsed time has earned. Tick passes the frame time to Simulate, which filters out
 * paused systems and empty steps before Advance does the work, and both automatic and manual
 * emission end in EmitOne. Stopping ends only the emission, so remaining particles keep moving
 * until they expire. The pause flag is set only while playing, and both Play and Stop clear it.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/ActiveSet.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

void Describe(TypeBuilder<ParticleSystemSimulationSpace>& t) {
    t.Name("ParticleSystemSimulationSpace");
    t.Value("Local", ParticleSystemSimulationSpace::Local)
        .Value("World", ParticleSystemSimulationSpace::World);
}

void Describe(TypeBuilder<ParticleSystemShapeType>& t) {
    t.Name("ParticleSystemShapeType");
    t.Value("Sphere", ParticleSystemShapeType::Sphere).Value("Cone", ParticleSystemShapeType::Cone);
}

void Describe(TypeBuilder<ParticleMainModule>& t) {
    t.Name("ParticleSystem+MainModule");
    t.Field("duration", &ParticleMainModule::duration);
    t.Field("loop", &ParticleMainModule::loop);
    t.Field("startLifetime", &ParticleMainModule::startLifetime);
    t.Field("startSpeed", &ParticleMainModule::startSpeed);
    t.Field("startSize", &ParticleMainModule::startSize);
    t.Field("startColor", &ParticleMainModule::startColor);
    t.Field("gravityModifier", &ParticleMainModule::gravityModifier);
    t.Field("maxParticles", &ParticleMainModule::maxParticles);
    t.Field("playOnAwake", &ParticleMainModule::playOnAwake);
    t.Field("simulationSpace", &ParticleMainModule::simulationSpace);
}

void Describe(TypeBuilder<ParticleEmissionModule>& t) {
    t.Name("ParticleSystem+EmissionModule");
    t.Field("enabled", &ParticleEmissionModule::enabled);
    t.Field("rateOverTime", &ParticleEmissionModule::rateOverTime);
}

void Describe(TypeBuilder<ParticleShapeModule>& t) {
    t.Name("ParticleSystem+ShapeModule");
    t.Field("enabled", &ParticleShapeModule::enabled);
    t.Field("shapeType", &ParticleShapeModule::shapeType);
    t.Field("angle", &ParticleShapeModule::angle);
    t.Field("radius", &ParticleShapeModule::radius);
}

// Only the settings are registered; the clock, the emission remainder and the live particles are
// not.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Name("ParticleSystem").Base<Component>();
    t.Field("main", &ParticleSystem::main);
    t.Field("emission", &ParticleSystem::emission);
    t.Field("shape", &ParticleSystem::shape);
    t.Field("randomSeed", &ParticleSystem::randomSeed);
}

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& t) {
    t.Name("ParticleSystemRenderer").Base<Renderer>();
}

void ParticleSystem::Play() {
    // A paused system still counts as playing here, so Play resumes it without resetting the clock
    // or reseeding. Particles left over from an earlier run are kept in either case.
    if (!m_playing) {
        m_time = 0.0f;
        m_emissionDebt = 0.0f;
        m_random.Seed(static_cast<std::uint32_t>(randomSeed));
    }
    m_playing = true;
    m_paused = false;
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    m_paused = false;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    if (m_playing) m_paused = true;
}

bool ParticleSystem::IsEmitting() const {
    return IsPlaying() && emission.enabled && (main.loop || m_time < main.duration);
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not postponed: Advance has already taken them off its
    // remainder.
    for (int i = 0; i < count && ParticleCount() < main.maxParticles; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    Vector3 position, direction = Vector3::forward;
    if (shape.enabled && shape.shapeType == ParticleSystemShapeType::Sphere) {
        position = m_random.InsideUnitSphere() * shape.radius;
        // A point exactly at the centre has no direction to normalize, so one is drawn at random.
        direction = position.SqrMagnitude() > 0 ? position.Normalized() : m_random.OnUnitSphere();
    } else if (shape.enabled) {
        const Vector2 disc = m_random.InsideUnitCircle();
        position = Vector3(disc.x, disc.y, 0) * shape.radius;
        // Tilted away from +Z in proportion to how far out on the base it starts.
        const float tilt = std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        // With an angle of 45 the tangent is 1: a start on the rim at (1, 0) leaves along (1, 0,
        // 1), 45 degrees from +Z, and one at the centre goes straight ahead. The clamp to 89 keeps
        // the tangent from blowing up near 90.
        direction = (Vector3::forward + Vector3(disc.x, disc.y, 0) * tilt).Normalized();
    }
    Particle particle;
    particle.position = position;
    particle.velocity = direction * main.startSpeed;
    // World particles are converted once, at birth, so later movement of the system does not carry
    // them along. The velocity is only rotated, which leaves its speed as set.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(position);
        particle.velocity = transform.Rotation() * particle.velocity;
    }
    particle.startLifetime = particle.remainingLifetime = main.startLifetime;
    particle.size = main.startSize;
    particle.color = main.startColor;
    m_particles.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds > 0 && !m_paused) Advance(seconds);
}

void ParticleSystem::Advance(float seconds) {
    const Vector3 gravity =
        main.gravityModifier != 0 ? Physics::Gravity() * main.gravityModifier : Vector3::zero;
    // Velocity is updated before position, so a step already moves with the new speed: from rest,
    // a pull of -10 over 0.1 s gives velocity -1 and a move of -0.1.
    for (Particle& particle : m_particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removing the dead before emitting frees their places under maxParticles within the same
    // step. New particles are first aged and moved in the next one.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (!m_playing) return;
    // Must be worked out before m_time moves on. A single run of 5 s at 4.9 with a step of 0.3
    // emits for only the last 0.1 s, and after the end for none.
    const float emitting = main.loop ? seconds : std::clamp(main.duration - m_time, 0.0f, seconds);
    m_time += seconds;
    // Wraps the clock, so 5.2 in a 5 s loop becomes 0.2. A duration of zero is excluded because
    // fmod by zero yields NaN.
    if (main.loop && main.duration > 0) m_time = std::fmod(m_time, main.duration);
    if (emission.enabled) {
        // The fraction is carried over, so low rates still emit at short frames: at 10 per second,
        // a step of 0.25 s earns 2.5, emits 2 and keeps 0.5, and the next such step emits 3.
        m_emissionDebt += emission.rateOverTime * emitting;
        const int due = static_cast<int>(m_emissionDebt);
        m_emissionDebt -= static_cast<float>(due);
        Emit(due);
    }
    // A finished run stops once its last particle has gone.
    if (!main.loop && m_time >= main.duration && m_particles.empty()) m_playing = false;
}

void ParticleSystem::Tick() {
    Simulate(Platform::Time::DeltaTime());
}

void ParticleSystem::OnHierarchyActivated() {
    ActiveSet<ParticleSystem>::Add(this);
    // Only the first activation can start the system by itself. The flag is set even when
    // playOnAwake is off, so turning that on later has no effect at reactivation.
    if (!m_woken && main.playOnAwake) Play();
    m_woken = true;
}

void ParticleSystem::OnHierarchyDeactivated() {
    ActiveSet<ParticleSystem>::Remove(this);
}
void ParticleSystem::OnTeardown() {
    ActiveSet<ParticleSystem>::Remove(this);
}

} // namespace Fernix::Platform
