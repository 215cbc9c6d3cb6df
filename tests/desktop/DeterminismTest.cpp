/*
 * Renders one mixed scene twice, each time in its own context and host, and demands identical
 * bytes. RenderFreshly starts the host, has BuildScene fill the scene, moves the trail for ten
 * frames and returns the last picture. State left over from the first run, or a dependence on real
 * time, could show up as a difference.
 */
#include "DesktopFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StyledText.h"

#include <optional>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

// A little of everything the renderer draws: a lit mesh, a moving trail, particles, an image and
// text on a canvas.
void BuildScene() {
    GameObject* eye = GameObject::Create("Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->SetOrthographic(true);
    GameObject::Create("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles({40, -30, 0});
    GameObject* box = GameObject::Create("Box");
    box->GetTransform().SetEulerAngles({20, 30, 0});
    box->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilder::Box({2, 2, 2}));
    Material* orange = Material::Create("Standard");
    orange->SetMainColor({1.0f, 0.5f, 0.1f});
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(orange);
    auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    trail->SetStartWidth(0.3f);
    trail->SetEndColor({1, 1, 1, 0});
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->GetGameObject()->AddComponent<ParticleSystemRenderer>();
    sparks->main.startSize = 0.3f;
    sparks->emission.rateOverTime = 60;
    GameObject* root = GameObject::Create("Canvas", TypeOf<RectTransform>());
    root->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", TypeOf<RectTransform>());
    panel->GetTransform().SetParent(&root->GetTransform(), false);
    // Half-transparent, so the panel's pixels also depend on what was drawn beneath it.
    panel->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    GameObject* label = GameObject::Create("Label", TypeOf<RectTransform>());
    label->GetTransform().SetParent(&panel->GetTransform(), false);
    label->AddComponent<StyledText>()->SetText("Score <b>42</b>");
}

// Ten frames of the scene in a fresh application, the trail's object moving; none without GL.
std::optional<Picture> RenderFreshly() {
    // Declared before the host, so it is destroyed after it.
    Context context;
    DesktopOptions options;
    // Advances time by the same step each frame, however long the machine takes to draw one.
    options.clock = DesktopClock::Fixed;
    options.window.game = PixelSize{360, 640};
    options.window.size = options.window.game;
    options.sound = false;
    options.keepPictures = true;
    DesktopHost host(options);
    try {
        host.Start();
    } catch (const DesktopError&) {
        return std::nullopt;
    }
    BuildScene();
    // BuildScene hands nothing back, so the object is found by its name, which must match.
    Transform& mover = GameObject::Find("Trail")->GetTransform();
    for (int frame = 0; frame < 10; ++frame) {
        // Moves x from -3.0 in steps of 0.6 to 2.4 in the tenth frame, set before the frame runs
        // so that the trail has a new position to follow.
        mover.SetPosition({-3.0f + 0.6f * static_cast<float>(frame), 2.0f, 0.0f});
        host.RunFrame();
    }
    return host.LastFrame();
}

TEST(Determinism, TwoFreshRunsOfTheSameSceneGiveTheSamePixels) {
    // Keeps SDL's video and the GL library loaded between the two runs, as each run destroys its
    // own host.
    UseOffscreenVideo();
    const std::optional<Picture> first = RenderFreshly();
    if (!first) GTEST_SKIP() << "no GL window here";
    const std::optional<Picture> second = RenderFreshly();
    // Once the first run has found GL, a second without it is a failure and no reason to skip.
    ASSERT_TRUE(second.has_value());
    // Compares the raw bytes with no tolerance, unlike Near.
    EXPECT_EQ(first->rgba, second->rgba);
    // And the picture is not one colour: the scene did draw.
    EXPECT_NE(first->At(180, 320), first->At(5, 5));
}

} // namespace
