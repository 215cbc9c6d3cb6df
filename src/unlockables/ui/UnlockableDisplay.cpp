#include "unlockables/ui/UnlockableDisplay.h"

#include "unlockables/Unlockable.h"
#include "unlockables/UnlockableCategory.h"
#include "unlockables/UnlockableExtensions.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"

namespace Fernix::Unlockables::UI {

UIModalUnlockableRendererContent* PageTypeOf(const Unlockable& unlockable) {
    const UnlockableCategory* category = UnlockableExtensions::GetCategory(unlockable);
    return category ? category->categoryRenderer.Get() : unlockable.unlockableRenderer.Get();
}

bool ShowUnlockable(Platform::GameObject& displayObject, Unlockable& unlockable, bool animate) {
    UIModalUnlockableRendererContent* page = PageTypeOf(unlockable);
    if (!page) return false;
    page->SetupShowcase(displayObject, unlockable, animate);
    return true;
}

} // namespace Fernix::Unlockables::UI
