/*
 * Checks the mesh that a particle system on a canvas hands to the UI draw list. A burst is set up
 * on a scaled rectangle, emitted by hand and run through its life, while the matching draw command
 * is fetched from a newly built list and compared with the live particles. The same steps run for
 * particles simulated in local and in world space, which differ in their size on the screen and in
 * how positions are read.
 */
#include "UiFixture.h"

#include "platform/render/ParticleLook.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasParticles.h"
#include "platform/ui/Texture2D.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <optional>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::UiFixture;

namespace {

class CanvasParticlesTest : public UiFixture {
protected:
    // A stopped burst of a few particles in `space` on a rectangle off the canvas's middle, drawn
    // twice its size.
    ParticleSystem& MakeBurst(ParticleSystemSimulationSpace space) {
        RectTransform& rect = Make("burst", nullptr, {10, 10}, {120, -200});
        rect.SetLocalScale({2, 2, 1});
        GameObject& object = *rect.GetGameObject();
        // The object stays inactive while it is put together, so that playOnAwake and the other
        // settings are in place before it is activated below.
        object.SetActive(false);
        drawn = Add<CanvasParticles>(rect);
        drawn->SetColor({1, 1, 1, 0.5f});
        auto& system = *object.AddComponent<ParticleSystem>();
        system.main.playOnAwake = false;
        system.main.startLifetime = 1.0f;
        system.main.startSpeed = 100.0f;
        system.main.startSize = 14.0f;
        system.main.startColor = {1.0f, 0.84f, 0.3f, 1.0f};
        system.main.simulationSpace = space;
        system.shape.shapeType = ParticleSystemShapeType::Sphere;
        system.shape.radius = 20.0f;
        object.SetActive(true);
        Canvas::ForceUpdateCanvases();
        return system;
    }
    // The draw list's command of the particles, if any.
    std::optional<UiDrawCommand> Drawn() const {
        // The command is found by its graphic and moved out of the list, which spares a copy of
        // its mesh. An empty result means that the particles added nothing to the list.
        for (UiDrawCommand& command : UiDrawList::Build())
            if (command.graphic == drawn) return std::move(command);
        return std::nullopt;
    }

    CanvasParticles* drawn = nullptr;
};

} // namespace

TEST_F(CanvasParticlesTest, EachParticleIsASoftDotOfItsSizeWhereItIsInItsColourFadingWithAge) {
    struct Case {
        ParticleSystemSimulationSpace space;
        // The rectangle's scale of 2 turns the start size of 14 into 28 for local particles; world
        // particles keep 14.
        float side; // on the screen: sizes in the world are not the rectangle's
    };
    for (const auto [space, side] : {Case{ParticleSystemSimulationSpace::Local, 28.0f},
                                     Case{ParticleSystemSimulationSpace::World, 14.0f}}) {
        SCOPED_TRACE(static_cast<int>(space));
        ParticleSystem& system = MakeBurst(space);
        EXPECT_FALSE(Drawn()) << "nothing to draw before the burst";
        system.Emit(5);
        Frames(40); // half their lives, past the fade-in
        const std::optional<UiDrawCommand> command = Drawn();
        ASSERT_TRUE(command);
        EXPECT_EQ(command->texture, &SoftDisc());
        ASSERT_EQ(command->mesh.vertices.size(), 4u * 5u);
        const Transform& transform = system.GetTransform();
        for (int i = 0; i < 5; ++i) {
            const Particle& particle = system.Particles()[static_cast<std::size_t>(i)];
            // Particles simulated in the world already hold world positions; local ones must go
            // through the transform, scale included.
            const Vector3 world = space == ParticleSystemSimulationSpace::World
                                      ? particle.position
                                      : transform.TransformPoint(particle.position);
            const auto corner = command->mesh.vertices.begin() + 4 * i;
            // Ordering by x + y finds the bottom-left and top-right corners of an upright square
            // in whatever order its four vertices come. Their midpoint is the particle's place and
            // their difference its side.
            const auto [low, high] =
                std::minmax_element(corner, corner + 4, [](const UiVertex& a, const UiVertex& b) {
                    return a.position.x + a.position.y < b.position.x + b.position.y;
                });
            EXPECT_NEAR((low->position.x + high->position.x) / 2, world.x, 0.01f);
            EXPECT_NEAR((low->position.y + high->position.y) / 2, world.y, 0.01f);
            EXPECT_NEAR(high->position.x - low->position.x, side, 0.01f);
            EXPECT_NEAR(high->position.y - low->position.y, side, 0.01f);
            EXPECT_NEAR(low->color.g, 0.84f, 1e-4f);
            EXPECT_NEAR(low->color.a, 0.5f, 1e-4f) << "the graphic's alpha at full strength";
        }
        Frames(30); // near the end of their lives
        ASSERT_TRUE(Drawn());
        // The graphic's alpha is 0.5, so a value below 0.25 means the particle itself has faded to
        // less than half. At 70 frames it is 0.875 s into a life of 1 s; the next 20 frames take
        // it past the end.
        EXPECT_LT(Drawn()->mesh.vertices.front().color.a, 0.5f * 0.5f) << "fading out";
        Frames(20);
        EXPECT_FALSE(Drawn()) << "gone with the particles";
        Object::Destroy(system.GetGameObject());
        Frames(1);
    }
}
