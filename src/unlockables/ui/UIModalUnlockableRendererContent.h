#pragma once
// The page of one unlockables category inside the unlockables dialog.

#include "ui/modal/UIModalContent.h"

namespace Fernix::Unlockables::UI {

class UIModalUnlockableRendererContent : public Fernix::UI::UIModalContent {
    FERNIX_REFLECTED(UIModalUnlockableRendererContent)
public:
    static void Describe(Platform::TypeBuilder<UIModalUnlockableRendererContent>& t);
};

} // namespace Fernix::Unlockables::UI
