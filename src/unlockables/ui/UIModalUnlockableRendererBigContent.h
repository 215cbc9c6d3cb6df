#pragma once
// The page of a category shown in big pictures (the parks); it behaves as the base page, its
// layout is its template's.

#include "unlockables/ui/UIModalUnlockableRendererContent.h"

namespace Fernix::Unlockables::UI {

class UIModalUnlockableRendererBigContent : public UIModalUnlockableRendererContent {
    FERNIX_REFLECTED(UIModalUnlockableRendererBigContent)
public:
    static void Describe(Platform::TypeBuilder<UIModalUnlockableRendererBigContent>& t) {
        t.Name("Fernix.Unlockables.UI.UIModalUnlockableRendererBigContent").Base<UIModalUnlockableRendererContent>();
    }
};

} // namespace Fernix::Unlockables::UI
