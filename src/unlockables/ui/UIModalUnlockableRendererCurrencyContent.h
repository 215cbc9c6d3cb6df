#pragma once
// The page of currency items: an animated showcase rains coins (or premium currency) behind the
// amount. The rain is a particle effect far from the scene, filmed by a camera of its own into a
// texture that a raw image "Rain display" shows on the dialog behind its content, overhanging it. Both
// go when the showcase's display goes.

#include "unlockables/ui/UIModalUnlockableRendererMultipleContent.h"

namespace Fernix::Unlockables::UI {

class UIModalUnlockableRendererCurrencyContent : public UIModalUnlockableRendererMultipleContent {
    FERNIX_REFLECTED(UIModalUnlockableRendererCurrencyContent)
public:
    static constexpr const char* RainDisplayName = "Rain display";

    // Templates of the falling-coin and the falling-premium effects.
    Platform::Ref<Platform::GameObject> normalCurrencyPrefab;
    Platform::Ref<Platform::GameObject> premiumCurrencyPrefab;
    // The latest showcase's rain rig and its picture; each showcase's own go with its display.
    Platform::Ref<Platform::GameObject> rendererParent;
    Platform::Ref<Platform::GameObject> rainDisplayObject;

    void SetupAnimatedRenderer(Platform::GameObject& displayObject, Unlockable& unlockable) override;

    static void Describe(Platform::TypeBuilder<UIModalUnlockableRendererCurrencyContent>& t);
};

} // namespace Fernix::Unlockables::UI
