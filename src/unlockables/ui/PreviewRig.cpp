/*
 * Builds small stages for 3D previews: a model and a camera share a private layer, the camera
 * draws into a render texture, and a raw image shows that texture in the UI. MakeModel and
 * MakeCamera set up the two halves, Film holds the camera settings, and ShowIn needs a camera that
 * already has its texture. Small behaviours tie the lifetime of rig and texture to other objects,
 * and another turns a model.
 */
#include "unlockables/ui/PreviewRig.h"

#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RawImage.h"
#include "unlockables/Unlockable.h"

namespace Fernix::Unlockables::UI {

using Platform::Camera;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace {

constexpr const char* kLayerName = "UnlockablePreview";
// A free slot among the engine's default layers.
constexpr int kLayerSlot = 8;
// The target sits 1.2 from the lens and drawing stops at 3.0, which leaves 1.8 behind it. With the
// 38 degree view, the picture covers about 2 x 1.2 x tan(19) = 0.83 units at the target, in an
// unscaled parent.
constexpr float kCameraLift = 1.2f;
constexpr float kCameraReach = 3.0f;
// Narrow enough for a quarter-size board to fill most of its picture.
constexpr float kFieldOfView = 38.0f;

} // namespace

// The slot is named only when no layer has the name yet, and the number is then looked up again,
// so a project that already gives the name to another slot keeps that one.
int PreviewRig::Layer() {
    if (Platform::Layers::NameToLayer(kLayerName) < 0) Platform::Layers::SetName(kLayerSlot, kLayerName);
    return Platform::Layers::NameToLayer(kLayerName);
}

// Gives null when the item makes no display object, so callers must check. The layer is set last,
// once the model's children exist.
GameObject* PreviewRig::MakeModel(Unlockable& unlockable, Transform& parent, const Vector3& localPosition) {
    GameObject* model = unlockable.CreateObjectDisplay(&parent);
    if (!model) return nullptr;
    model->SetName(unlockable.GetName());
    model->GetTransform().SetLocalPosition(localPosition);
    model->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(unlockable.rotationAngle));
    PutOnLayer(*model);
    return model;
}

Camera& PreviewRig::MakeCamera(Transform& parent, const Transform& target, int textureSize) {
    GameObject* holder = GameObject::Create("Prefab camera");
    holder->GetTransform().SetParent(&parent, false);
    holder->GetTransform().SetLocalPosition(target.LocalPosition());
    holder->GetTransform().Translate({0.0f, kCameraLift, 0.0f});
    // The camera looks down its parent's y axis, where an up hint of y would be parallel to the
    // view; forward gives the picture a definite top. The lift has to come first, while the
    // holder's own axes still match its parent's.
    holder->GetTransform().LookAt(target, Vector3::forward);
    Camera& camera = Film(*holder, textureSize, textureSize, kCameraReach);
    camera.SetFieldOfView(kFieldOfView);
    return camera;
}

Camera& PreviewRig::Film(GameObject& holder, int width, int height, float reach) {
    auto* camera = holder.AddComponent<Camera>();
    camera->SetCullingMask(1 << Layer());
    camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    // Alpha 0 lets the UI behind the raw image show around the model.
    camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(reach);
    Platform::RenderTexture* texture = Platform::RenderTexture::Create(width, height, 1);
    camera->SetTargetTexture(texture);
    holder.AddComponent<PreviewTextureOwner>()->texture = texture;
    // Comes after the mask and texture are set: that pair is how the pass recognises a rig camera,
    // and without it this camera would lose the rig layer too.
    HideFromOtherCameras();
    return *camera;
}

// Layers are not inherited, so the whole tree is walked. Children added later need another call.
void PreviewRig::PutOnLayer(GameObject& root) {
    root.SetLayer(Layer());
    for (Transform* child : root.GetTransform().Children()) PutOnLayer(*child->GetGameObject());
}

Platform::RawImage& PreviewRig::ShowIn(GameObject& owner, const Camera& camera) {
    auto* image = owner.AddComponent<Platform::RawImage>();
    image->SetTexture(camera.TargetTexture());
    // Pointer input goes through the picture to whatever lies behind it.
    image->SetRaycastTarget(false);
    return *image;
}

// Clears one bit and leaves the rest of each mask alone; for layer 8 the bit is 256. A camera is
// spared only if it has a target texture and draws nothing but the rig layer, so a game camera
// that renders to a texture is still changed. Film repeats the pass for each new rig camera.
void PreviewRig::HideFromOtherCameras() {
    const int bit = 1 << Layer();
    for (Camera* camera : Camera::AllCameras())
        if (!camera->TargetTexture() || camera->CullingMask() != bit) camera->SetCullingMask(camera->CullingMask() & ~bit);
}

void PreviewRigOwner::Describe(Platform::TypeBuilder<PreviewRigOwner>& t) {
    t.Name("Fernix.Unlockables.UI.PreviewRigOwner").Base<Behaviour>();
}

void PreviewRigOwner::OnDestroy() {
    if (rig) Platform::Object::Destroy(rig.Get(), delay);
}

void PreviewTextureOwner::Describe(Platform::TypeBuilder<PreviewTextureOwner>& t) {
    t.Name("Fernix.Unlockables.UI.PreviewTextureOwner").Base<Behaviour>();
}

void PreviewTextureOwner::OnDestroy() {
    if (texture) Platform::Object::Destroy(texture.Get());
}

void PreviewSpin::Describe(Platform::TypeBuilder<PreviewSpin>& t) {
    t.Name("Fernix.Unlockables.UI.PreviewSpin").Base<Behaviour>();
    t.Field("speed", &PreviewSpin::speed);
}

void PreviewSpin::Update() {
    // Scaled by frame time, so the speed does not depend on frame rate: at 10 degrees a second, a
    // 0.02 second frame turns 0.2 degrees. World space keeps the axis fixed however the model is
    // tilted.
    GetTransform().Rotate({0.0f, 0.0f, speed * Platform::Time::DeltaTime()}, Platform::Space::World);
}

} // namespace Fernix::Unlockables::UI
