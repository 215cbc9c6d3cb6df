#pragma once
// The page of counted items (lootboxes, currency): the showcase shows the item's picture with its
// amount, and a subclass may add an animation behind it.

#include "unlockables/ui/UIModalUnlockableRendererContent.h"

namespace Fernix::Unlockables::UI {

class UIModalUnlockableRendererMultipleContent : public UIModalUnlockableRendererContent {
    FERNIX_REFLECTED(UIModalUnlockableRendererMultipleContent)
public:
    static constexpr const char* AmountTextName = "AmountText";

    // Animated: smaller, with the animation; still: the amount in the picture's corner.
    void SetupShowcase(Platform::GameObject& displayObject, Unlockable& unlockable, bool animate) override;
    // What moves behind an animated showcase; nothing here.
    virtual void SetupAnimatedRenderer(Platform::GameObject& displayObject, Unlockable& unlockable);

    static void Describe(Platform::TypeBuilder<UIModalUnlockableRendererMultipleContent>& t);
};

} // namespace Fernix::Unlockables::UI
