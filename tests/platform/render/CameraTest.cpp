/*
 * Checks how a camera turns screen points into rays and world points and back, where it takes its
 * aspect from, and which camera counts as the main one. The expected rays come from plain
 * trigonometry on the view; the round trip is also compared with the camera's own matrices, so the
 * two ways of projecting can't drift apart. Screen size, target texture and viewport all feed
 * these results, so a test sets them before it reads anything derived from them.
 */
#include "platform/input/Screen.h"
#include "../support/EngineFixture.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {

class CameraTest : public EngineFixture {
protected:
    // Sets both the orthographic size and the field of view, so one helper serves either
    // projection. The size is half the visible height: 5 shows y from -5 to 5 around the camera.
    static Camera* MakeCamera(bool orthographic, Vector3 position = {0, 0, -10}, Vector3 euler = {}) {
        auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(5);
        camera->SetFieldOfView(60);
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().SetEulerAngles(euler);
        return camera;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST_F(CameraTest, RaysThroughTheCentreAndCorners) {
    const float aspect = 720.0f / 1280.0f;
    // Half of the vertical 60° view, in radians: tan(30°), about 0.577, is the half height of the
    // view at distance 1.
    const float t = std::tan(30.0f * 3.14159265f / 180.0f);
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 euler;
        Vector3 screen;
        Vector3 origin;
        Vector3 direction;
    };
    // The screen is 720 by 1280 with (0, 0) at the bottom left. Rays start on the near plane, 0.3
    // ahead of the camera, hence z = -10 + 0.3 = -9.7. At the orthographic top right x is 5 *
    // 0.5625 = 2.8125. A turn of 90° about Y makes +X the forward direction, so the 0.3 moves to
    // x.
    const Case cases[] = {
        {"ortho centre", true, {}, {360, 640}, {0, 0, -9.7f}, {0, 0, 1}},
        {"ortho bottom left", true, {}, {0, 0}, {-5 * aspect, -5, -9.7f}, {0, 0, 1}},
        {"ortho top right", true, {}, {720, 1280}, {5 * aspect, 5, -9.7f}, {0, 0, 1}},
        {"ortho turned", true, {0, 90, 0}, {360, 1280}, {0.3f, 5, -10}, {1, 0, 0}},
        {"perspective centre", false, {}, {360, 640}, {0, 0, -9.7f}, {0, 0, 1}},
        {"perspective top right",
         false,
         {},
         {720, 1280},
         {0.3f * t * aspect, 0.3f * t, -9.7f},
         Vector3(t * aspect, t, 1).Normalized()},
        {"perspective bottom left",
         false,
         {},
         {0, 0},
         {-0.3f * t * aspect, -0.3f * t, -9.7f},
         Vector3(-t * aspect, -t, 1).Normalized()},
        {"perspective turned", false, {0, 90, 0}, {360, 640}, {0.3f, 0, -10}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera(c.orthographic, {0, 0, -10}, c.euler);
        const Ray ray = camera->ScreenPointToRay(c.screen);
        ExpectNear(ray.origin, c.origin);
        ExpectNear(ray.direction, c.direction);
        Object::DestroyImmediate(camera->GetGameObject());
    }
}

TEST_F(CameraTest, ScreenPointsRoundTripAndAgreeWithTheMatrices) {
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 4, 20}, {0.1f, 0.2f, -5}};
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(orthographic, {1, 2, -15}, {10, -20, 5});
        camera->SetTargetTexture(RenderTexture::Create(400, 300));
        // On the 400 pixel wide target this starts at x = 100 and is 200 wide, so ndc.x = 0 lands
        // on pixel 200. Code that ignored the offset or used the screen's size would fail.
        camera->SetViewportRect({0.25f, 0, 0.5f, 1});
        // Built after the target is set, because its size feeds the aspect in the projection. The
        // view matrix stands on the right, as it acts on the point first.
        const Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
        const Rect pixels = camera->PixelRect();
        for (Vector3 point : points) {
            const Vector3 screen = camera->WorldToScreenPoint(point);
            ExpectNear(camera->ScreenToWorldPoint(screen), point, 1e-3f);
            const Vector3 ndc = viewProjection.MultiplyPoint(point);
            EXPECT_NEAR(screen.x, pixels.x + (ndc.x + 1) * 0.5f * pixels.width, 1e-2f);
            EXPECT_NEAR(screen.y, pixels.y + (ndc.y + 1) * 0.5f * pixels.height, 1e-2f);
            // z is the distance in front of the camera.
            const Transform& transform = camera->GetTransform();
            EXPECT_NEAR(screen.z, Vector3::Dot(point - transform.Position(), transform.Forward()), 1e-3f);
        }
        Object::DestroyImmediate(camera->GetGameObject());
    }
}

TEST_F(CameraTest, TheTargetTextureSetsTheAspect) {
    Camera* camera = MakeCamera(true);
    EXPECT_FLOAT_EQ(camera->Aspect(), 720.0f / 1280.0f);
    Screen::SetSize(1000, 500);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    // A target takes precedence over the screen: 64 / 256 = 0.25.
    camera->SetTargetTexture(RenderTexture::Create(64, 256));
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.25f);
    EXPECT_EQ(camera->TargetWidth(), 64);
    EXPECT_THROW(RenderTexture::Create(0, 10), std::invalid_argument);
    EXPECT_THROW(Screen::SetSize(-1, 10), std::invalid_argument);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = MakeCamera(true);
    Camera* first = MakeCamera(true);
    Camera* second = MakeCamera(false);
    first->GetGameObject()->SetTag("MainCamera");
    second->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    // Depth 5 puts the untagged camera behind first, though it was created earlier. The camera in
    // second is left out, as its object is inactive.
    untagged->SetDepth(5);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{first, untagged}));
}
