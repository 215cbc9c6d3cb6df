/*
 * Converts points between world, viewport and screen space, and builds the matrices for drawing.
 * The world and viewport conversions share HalfExtent, the half size of the view at a distance;
 * the screen versions add or remove the pixel rectangle and leave the rest to them. Results are
 * worked out from the current fields and transform at each call, so nothing needs refreshing after
 * a change. Enabling a camera puts it in the context's ActiveSet, which Main and AllCameras read;
 * disabling or destroying takes it out.
 */
#include "platform/render/Camera.h"

#include "platform/math/Mathf.h"
#include "platform/render/ActiveSet.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include "platform/input/Screen.h"

#include <stdexcept>
#include <string>

namespace Fernix::Platform {

namespace {

// Half the view's width and height at a distance in front of the camera.
Vector2 HalfExtent(const Camera& camera, float distance) {
    // With a 90 degree field of view, a distance of 10 gives a half height of 10 * tan(45 degrees)
    // = 10. An orthographic view has the same size at every distance.
    const float halfHeight = camera.Orthographic()
                                 ? camera.OrthographicSize()
                                 : distance * std::tan(camera.FieldOfView() * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * camera.Aspect(), halfHeight};
}

} // namespace

void Describe(TypeBuilder<CameraClearFlags>& t) {
    t.Name("CameraClearFlags");
    t.Value("Skybox", CameraClearFlags::Skybox).Value("SolidColor", CameraClearFlags::SolidColor);
    t.Value("Depth", CameraClearFlags::Depth).Value("Nothing", CameraClearFlags::Nothing);
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Name("Camera").Base<Behaviour>();
    t.Field("orthographic", &Camera::m_orthographic);
    t.Field("orthographicSize", &Camera::m_orthographicSize);
    t.Field("fieldOfView", &Camera::m_fieldOfView);
    t.Field("nearClipPlane", &Camera::m_nearClipPlane);
    t.Field("farClipPlane", &Camera::m_farClipPlane);
    t.Field("clearFlags", &Camera::m_clearFlags);
    t.Field("backgroundColor", &Camera::m_backgroundColor);
    t.Field("depth", &Camera::m_depth);
    t.Field("cullingMask", &Camera::m_cullingMask);
    t.Field("targetTexture", &Camera::m_targetTexture);
    t.Field("rect", &Camera::m_rect);
}

int Camera::TargetWidth() const {
    const RenderTexture* target = m_targetTexture.Get();
    return target ? target->Width() : DisplayWidth();
}

int Camera::TargetHeight() const {
    const RenderTexture* target = m_targetTexture.Get();
    return target ? target->Height() : DisplayHeight();
}

Rect Camera::PixelRect() const {
    const float width = static_cast<float>(TargetWidth()), height = static_cast<float>(TargetHeight());
    // The fractions scale with the target: x 0.5 and width 0.5 of an 800 pixel wide target start
    // at pixel 400 and span 400.
    return {m_rect.x * width, m_rect.y * height, m_rect.width * width, m_rect.height * height};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A view without height counts as square, which avoids dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (!m_orthographic)
        return Matrix4x4::Perspective(m_fieldOfView, Aspect(), m_nearClipPlane, m_farClipPlane);
    const Vector2 half = HalfExtent(*this, 0.0f);
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, m_nearClipPlane, m_farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    // The engine looks along +Z; the view space of OpenGL along -Z.
    const Transform& transform = GetTransform();
    // Unit scale keeps the object's own scale out of the view, so scaling a camera does not zoom
    // it.
    const Matrix4x4 placement = Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::one);
    // The inverse applies first, then the flip: a point 5 units in front goes from z 5 to z -5.
    return Matrix4x4::Scale({1, 1, -1}) * placement.Inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform& transform = GetTransform();
    // Undoing the translation and then the rotation leaves z as the distance along the viewing
    // direction.
    const Vector3 local = Quaternion::Inverse(transform.Rotation()) * (position - transform.Position());
    const Vector2 half = HalfExtent(*this, local.z);
    const auto toViewport = [](float value, float extent) {
        // Maps -extent..extent to 0..1: value 5 with extent 10 gives 0.75. A perspective extent is
        // zero at the camera's own depth, where the middle is returned. Behind the camera it is
        // negative, which mirrors the point, so callers need the sign of z to tell.
        return extent != 0 ? 0.5f + 0.5f * value / extent : 0.5f;
    };
    return {toViewport(local.x, half.x), toViewport(local.y, half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Transform& transform = GetTransform();
    const Vector2 half = HalfExtent(*this, position.z);
    // The reverse of toViewport: 0.75 becomes 0.5 times the half size.
    const Vector3 local((position.x * 2 - 1) * half.x, (position.y * 2 - 1) * half.y, position.z);
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    const Vector3 viewport = WorldToViewportPoint(position);
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    const Rect pixels = PixelRect();
    // An empty rectangle cannot be divided by, so the camera's own position stands in for the
    // point.
    if (pixels.width <= 0 || pixels.height <= 0) return GetTransform().Position();
    return ViewportToWorldPoint(
        {(position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, position.z});
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The z passed in is ignored; the ray starts on the near plane.
    const Vector3 origin = ViewportToWorldPoint({position.x, position.y, m_nearClipPlane});
    if (m_orthographic) return Ray(origin, GetTransform().Forward());
    // Perspective rays fan out from the camera's position, while the orthographic ones above run
    // parallel.
    return Ray(origin, origin - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    const Rect pixels = PixelRect();
    if (pixels.width <= 0 || pixels.height <= 0)
        return Ray(GetTransform().Position(), GetTransform().Forward());
    return ViewportPointToRay(
        {(position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, 0});
}

Camera* Camera::Main() {
    // Items are in the order they became active, so the earliest wins when several cameras carry
    // the tag.
    for (Camera* camera : ActiveSet<Camera>::Items())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorting works on a copy, since the set's own order decides Main and breaks ties here.
    std::vector<Camera*> cameras = ActiveSet<Camera>::Items();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->m_depth < b->m_depth; });
    return cameras;
}

// A camera without a render target draws to the screen.
int Camera::DisplayWidth() { return Screen::Width(); }
int Camera::DisplayHeight() { return Screen::Height(); }

void Camera::OnEnable() {
    ActiveSet<Camera>::Add(this);
}
void Camera::OnDisable() {
    ActiveSet<Camera>::Remove(this);
}
void Camera::OnDestroy() {
    // Erasing an absent camera does nothing, so this is harmless after OnDisable.
    ActiveSet<Camera>::Remove(this);
}

} // namespace Fernix::Platform
