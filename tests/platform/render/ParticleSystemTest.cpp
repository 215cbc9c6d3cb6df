/*
 * Steps particle systems through simulated frames and checks how many particles exist, where they
 * are and how fast they move. Make builds a stopped system; a test then sets its public settings,
 * starts it with Play or Emit, advances time with Frames and reads ParticleCount or Particles. The
 * systems in a test share one frame loop, so a Frames call advances them together. Settings that
 * decide how particles are born are written before Play or Emit, since particles are made from
 * then on.
 */
#include "../support/EngineFixture.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {

class ParticleSystemTest : public EngineFixture {
protected:
    // Made stopped, so that each test starts it when it wants.
    static ParticleSystem* Make(float rate = 10, float lifetime = 1) {
        auto* object = GameObject::Create("particles");
        // Adding the component to an inactive object delays its waking until SetActive(true)
        // below, so playOnAwake and the other settings are in place by then.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.startLifetime = lifetime;
        system->emission.rateOverTime = rate;
        object->SetActive(true);
        return system;
    }
};

} // namespace

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
    ParticleSystem* system = Make(10, 1);
    Frames(5, 0.1f);
    EXPECT_EQ(system->ParticleCount(), 0); // not playing yet
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    // Half a second at 10 per second gives 5 particles, and none has reached its 1 s lifetime yet.
    Frames(5, 0.1f);
    EXPECT_EQ(system->ParticleCount(), 5);
    Frames(25, 0.1f);
    // Steady state: a second's worth of particles.
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
    for (const Particle& particle : system->Particles()) {
        EXPECT_GT(particle.remainingLifetime, 0.0f);
        EXPECT_LE(particle.remainingLifetime, 1.0f);
    }
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    // 1.1 s is one frame longer than the longest possible remaining lifetime, so rounding cannot
    // leave a survivor.
    Frames(11, 0.1f);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AOneShotRunEndsWhenItsLastParticleDies) {
    ParticleSystem* system = Make(10, 0.5f);
    system->main.loop = false;
    system->main.duration = 1;
    system->Play();
    // Ten frames use up the 1 s duration, so emission ends. Particles born in the last 0.5 s are
    // still alive, and they keep IsPlaying true.
    Frames(10, 0.1f);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    const int left = system->ParticleCount();
    EXPECT_GT(left, 0);
    Frames(6, 0.1f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, EmitPauseClearAndTheParticleCap) {
    // With a rate of 0 only Emit makes particles, so the counts below are exact.
    ParticleSystem* system = Make(0, 2);
    system->main.maxParticles = 7;
    system->main.startSpeed = 2;
    system->Emit(5);
    EXPECT_EQ(system->ParticleCount(), 5);
    // 5 + 5 would be 10, but the cap of 7 leaves room for only two more.
    system->Emit(5);
    EXPECT_EQ(system->ParticleCount(), 7);
    Frames(5, 0.1f); // stopped systems still move their particles
    for (const Particle& particle : system->Particles()) {
        EXPECT_NEAR(particle.velocity.Magnitude(), 2, 1e-4f);
        // 2 s of lifetime less five frames of 0.1 s leaves 1.5 s.
        EXPECT_NEAR(particle.remainingLifetime, 1.5f, 1e-4f);
    }
    system->Play();
    system->Pause();
    // Held by value, so it keeps the old position while the frames run.
    const Vector3 before = system->Particles()[0].position;
    Frames(3, 0.1f);
    EXPECT_EQ(system->Particles()[0].position, before);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ShapesAndGravityShapeTheFlight) {
    ParticleSystem* cone = Make(0, 5);
    cone->shape.angle = 30;
    cone->shape.radius = 1;
    cone->Emit(50);
    // A unit direction at most 30° from +Z has z of at least cos 30°, about 0.866; the small
    // margin absorbs rounding.
    const float limit = std::cos(30.0f * 3.14159265f / 180.0f) - 1e-4f;
    for (const Particle& particle : cone->Particles()) {
        EXPECT_GE(particle.velocity.Normalized().z, limit);
        // No frame has run since Emit, so these are birth positions: on a flat disc of radius 1 at
        // z = 0.
        EXPECT_LE(std::hypot(particle.position.x, particle.position.y), 1.0f + 1e-5f);
        EXPECT_EQ(particle.position.z, 0.0f);
    }
    ParticleSystem* sphere = Make(0, 5);
    sphere->shape.shapeType = ParticleSystemShapeType::Sphere;
    sphere->main.gravityModifier = 1;
    // Without a start speed gravity alone sets the velocity: 1 s at 9.81 downwards.
    sphere->main.startSpeed = 0;
    sphere->Emit(1);
    Frames(10, 0.1f);
    EXPECT_NEAR(sphere->Particles()[0].velocity.y, -9.81f, 1e-3f);
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsTheSameParticles) {
    const auto positions = [](ParticleSystem* system) {
        std::vector<Vector3> result;
        for (const Particle& particle : system->Particles())
            result.push_back(particle.position);
        return result;
    };
    ParticleSystem* a = Make(20, 3);
    ParticleSystem* b = Make(20, 3);
    a->randomSeed = b->randomSeed = 42;
    a->GetTransform().SetPosition({5, 0, 0}); // local space: the transform does not matter
    a->Play();
    b->Play();
    // One second at 20 per second gives 20 particles, and with a 3 s lifetime none dies, so the
    // two lists match entry by entry.
    Frames(10, 0.1f);
    EXPECT_EQ(a->ParticleCount(), 20);
    EXPECT_EQ(positions(a), positions(b));
    ParticleSystem* c = Make(20, 3);
    c->randomSeed = 7;
    c->Play();
    Frames(10, 0.1f);
    EXPECT_NE(positions(c), positions(b));
}
