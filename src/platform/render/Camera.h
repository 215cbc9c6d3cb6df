#pragma once
// A camera: a view of the scene through an orthographic or perspective projection, into the
// display or into a render texture. It looks along its transform's +Z. Screen points are pixels
// from the bottom left of what it draws into, with z the distance in front of the camera.

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/objects/Ref.h"
#include "platform/physics/Ray.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Fernix::Platform {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
void Describe(TypeBuilder<CameraClearFlags>& t);

class Camera final : public Behaviour {
    FERNIX_REFLECTED(Camera)
public:
    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the height of the view, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    // Cameras draw in increasing depth order.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    // Layers drawn: bit n for layer n.
    int CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    RenderTexture* TargetTexture() const { return m_targetTexture.Get(); }
    void SetTargetTexture(RenderTexture* texture) { m_targetTexture = texture; }
    // The part of the target drawn into, from 0 to 1 on each axis.
    void SetViewportRect(Rect rect) { m_rect = rect; }

    // The target's size (the render texture's, else the display's) and the part drawn into.
    int TargetWidth() const;
    int TargetHeight() const;
    Rect PixelRect() const;
    float Aspect() const;

    // OpenGL conventions: the view looks down -Z, clip depth runs from -1 to 1.
    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 WorldToCameraMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* Main();
    // Enabled cameras on active objects, by increasing depth (ties keep their waking order).
    static std::vector<Camera*> AllCameras();

    // The display that cameras without a render target draw into: the screen.
    static int DisplayWidth();
    static int DisplayHeight();

    static void Describe(TypeBuilder<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    float m_depth = 0.0f;
    int m_cullingMask = -1;
    Ref<RenderTexture> m_targetTexture;
    Rect m_rect{0, 0, 1, 1};
};

} // namespace Fernix::Platform
