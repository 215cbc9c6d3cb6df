/*
 * Sets up a category with its own GUID, tests membership, and describes the struct and its panel
 * sizes for reflection.
 */
#include "unlockables/UnlockableCategory.h"

#include "unlockables/Guid.h"
#include "platform/ui/Sprite.h"
#include "unlockables/Unlockable.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"

#include <algorithm>

namespace Fernix::Unlockables {

void Describe(Platform::TypeBuilder<UIPanelSize>& t) {
    t.Name("Fernix.Unlockables.UIPanelSize");
    t.Value("Default", UIPanelSize::Default)
        .Value("Big", UIPanelSize::Big)
        .Value("PrefabDisplay", UIPanelSize::PrefabDisplay);
}

// The save record files the item in use under this GUID, so a category that keeps a generated one
// will not find its saved choice once it is constructed anew.
UnlockableCategory::UnlockableCategory() : GUID(Guid::NewText()) {}

// Compares objects, not GUIDs: a copy of a listed item is not contained, even with an equal GUID.
bool UnlockableCategory::Contains(const Unlockable& unlockable) const {
    return std::any_of(
        unlockables.begin(), unlockables.end(),
        [&unlockable](const Platform::Ref<Unlockable>& entry) { return entry.Get() == &unlockable; });
}

void UnlockableCategory::Describe(Platform::TypeBuilder<UnlockableCategory>& t) {
    t.Name("Fernix.Unlockables.UnlockableCategory");
    t.Field("categoryname", &UnlockableCategory::categoryname);
    t.Field("unlockables", &UnlockableCategory::unlockables);
    t.Field("uiImage", &UnlockableCategory::uiImage);
    t.Field("uiPanelSize", &UnlockableCategory::uiPanelSize);
    t.Field("categoryRenderer", &UnlockableCategory::categoryRenderer);
    t.Field("displayUnlockEffect", &UnlockableCategory::displayUnlockEffect);
    t.Field("GUID", &UnlockableCategory::GUID);
}

} // namespace Fernix::Unlockables
