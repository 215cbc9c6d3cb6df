#pragma once
// An item's model far from the scene, filmed by a camera of its own into a render texture that a raw
// image shows: the pages' 3D previews and the showcase's model. Rig objects sit on a layer of their
// own that only rig cameras draw, and a rig camera sees no further than its model, so no rig shows
// in another camera and no camera sees another rig.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"

namespace Fernix::Platform {
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
class Transform;
struct Vector3;
} // namespace Fernix::Platform

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::Unlockables::UI {

class PreviewRig {
public:
    // The rig layer, named "UnlockablePreview" on first use.
    static int Layer();
    // The item's model under parent at localPosition, turned to its rotationAngle, on the rig layer.
    static Platform::GameObject* MakeModel(Unlockable& unlockable, Platform::Transform& parent,
                                           const Platform::Vector3& localPosition);
    // A camera "Prefab camera" under parent where the target is, moved up its own y and looking at
    // the target, drawing the rig layer into a new square texture cleared to clear.
    static Platform::Camera& MakeCamera(Platform::Transform& parent, const Platform::Transform& target,
                                        int textureSize);
    // A camera on holder drawing only the rig layer, up to reach, into a new width x height texture
    // cleared to transparent; the texture goes with the holder.
    static Platform::Camera& Film(Platform::GameObject& holder, int width, int height, float reach);
    // root and everything under it on the rig layer.
    static void PutOnLayer(Platform::GameObject& root);
    // A raw image on owner showing what the camera draws.
    static Platform::RawImage& ShowIn(Platform::GameObject& owner, const Platform::Camera& camera);
    // Keeps the game's cameras from drawing rig objects.
    static void HideFromOtherCameras();
};

// Destroys its rig (after `delay` seconds) when its own object, the UI showing the rig, goes.
class PreviewRigOwner : public Platform::Behaviour {
    FERNIX_REFLECTED(PreviewRigOwner)
public:
    Platform::Ref<Platform::GameObject> rig;
    float delay = 0.0f;

    static void Describe(Platform::TypeBuilder<PreviewRigOwner>& t);

protected:
    void OnDestroy() override;
};

// Destroys the texture a rig camera draws into when the camera's object goes: every showcase and
// page makes one, and the asset would outlive the rig.
class PreviewTextureOwner : public Platform::Behaviour {
    FERNIX_REFLECTED(PreviewTextureOwner)
public:
    Platform::Ref<Platform::RenderTexture> texture;

    static void Describe(Platform::TypeBuilder<PreviewTextureOwner>& t);

protected:
    void OnDestroy() override;
};

// Turns its object about the world's z axis, `speed` degrees a second.
class PreviewSpin : public Platform::Behaviour {
    FERNIX_REFLECTED(PreviewSpin)
public:
    float speed = 10.0f;

    static void Describe(Platform::TypeBuilder<PreviewSpin>& t);

protected:
    void Update() override;
};

} // namespace Fernix::Unlockables::UI
