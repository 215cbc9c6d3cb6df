#pragma once
// The page of a category whose items show as live 3D previews (the boards): each item's model far
// off screen turning under a camera of its own, drawn into its list item. Only the cameras of the
// page in view and of pageCameraPreRender - 1 pages around it draw. The showcase spins the model
// fast (1000 degrees a second) and lets it settle to 10 over 1.5 s, with the picture popping in.

#include "unlockables/ui/UIModalUnlockableRendererContent.h"

#include <vector>

namespace Fernix::Platform {
class Camera;
}

namespace Fernix::Unlockables::UI {

class UIModalUnlockableRendererPrefabContent : public UIModalUnlockableRendererContent {
    FERNIX_REFLECTED(UIModalUnlockableRendererPrefabContent)
public:
    static constexpr const char* UnloakcablesDisplayName = "UnlockablesDisplay";

    // Degrees a second.
    float rotateSpeed = 10.0f;
    int pageCameraPreRender = 5;
    Platform::Ref<Platform::Transform> prefabsParent;
    std::vector<Platform::Ref<Platform::Camera>> camerasForUnlockables;

    // The cameras of the page and of the pages around it draw; the others rest.
    void EnableCameras(int pageNumber);
    void SetupShowcase(Platform::GameObject& displayObject, Unlockable& unlockable, bool animate) override;
    void Destroy() override;

    static void Describe(Platform::TypeBuilder<UIModalUnlockableRendererPrefabContent>& t);

protected:
    void CreateItemList() override;
    void CreateItem(Unlockable& targetUnlockable, Platform::Transform& parent,
                    const Platform::GameObject& prefab) override;
};

} // namespace Fernix::Unlockables::UI
