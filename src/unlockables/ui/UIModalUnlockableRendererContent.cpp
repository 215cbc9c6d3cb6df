#include "unlockables/ui/UIModalUnlockableRendererContent.h"

namespace Fernix::Unlockables::UI {

void UIModalUnlockableRendererContent::Describe(Platform::TypeBuilder<UIModalUnlockableRendererContent>& t) {
    t.Name("Fernix.Unlockables.UI.UIModalUnlockableRendererContent").Base<UIModalContent>();
}

} // namespace Fernix::Unlockables::UI
