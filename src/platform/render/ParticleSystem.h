#pragma once
// A particle system simulated in the model, so that any renderer can draw its particles. Each
// system has its own random generator seeded from randomSeed at every Play from a stop, so a run
// repeats exactly. Particles leave a cone round the local +Z axis or a sphere, at startSpeed.

#include "platform/loop/PlayerLoop.h"
#include "platform/math/Color.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace Fernix::Platform {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Cone = 4 };
void Describe(TypeBuilder<ParticleSystemSimulationSpace>& t);
void Describe(TypeBuilder<ParticleSystemShapeType>& t);

struct ParticleMainModule {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    // Times the physics gravity.
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
};

struct ParticleEmissionModule {
    bool enabled = true;
    // Particles per second while playing.
    float rateOverTime = 10.0f;
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    // Cone: the largest angle from +Z, in degrees.
    float angle = 25.0f;
    float radius = 1.0f;
};

void Describe(TypeBuilder<ParticleMainModule>& t);
void Describe(TypeBuilder<ParticleEmissionModule>& t);
void Describe(TypeBuilder<ParticleShapeModule>& t);

struct Particle {
    Vector3 position; // in the system's simulation space
    Vector3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    float size = 1.0f;
    Color color = Color::white;

    // 0 when born, 1 when it dies.
    float Age01() const { return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

class ParticleSystem final : public Component {
    FERNIX_REFLECTED(ParticleSystem)
public:
    static constexpr LoopPhase kTickPhase = LoopPhase::AfterUpdate;

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    int randomSeed = 0;

    // Starts (or resumes) emitting; from a stop, the clock and the generator start again.
    void Play();
    // Stops emitting; live particles fade out unless cleared too.
    void Stop(bool clear = false);
    void Pause();
    void Clear() { m_particles.clear(); }
    // Emits now, playing or not (up to maxParticles).
    void Emit(int count);
    // Advances by `seconds` as a frame would.
    void Simulate(float seconds);

    // Playing: started and not stopped; stays on after a non-looping run until its particles die.
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_paused; }
    bool IsEmitting() const;
    bool IsAlive() const { return IsPlaying() || !m_particles.empty(); }
    // Seconds into the current run.
    float PlaybackTime() const { return m_time; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }

    // Engine internal: one frame of game time.
    void Tick();

    static void Describe(TypeBuilder<ParticleSystem>& t);

protected:
    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;
    void OnTeardown() override;

private:
    void EmitOne();
    void Advance(float seconds);

    std::vector<Particle> m_particles;
    RandomGenerator m_random;
    float m_time = 0.0f;
    float m_emissionDebt = 0.0f;
    bool m_playing = false;
    bool m_paused = false;
    bool m_woken = false;
};

// Carries the material the particles are drawn with.
class ParticleSystemRenderer final : public Renderer {
    FERNIX_REFLECTED(ParticleSystemRenderer)
public:
    static void Describe(TypeBuilder<ParticleSystemRenderer>& t);
};

} // namespace Fernix::Platform
