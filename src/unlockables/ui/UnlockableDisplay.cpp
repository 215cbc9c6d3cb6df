/*
 * Picks the page type responsible for an item and lets it fill a UI object, either one supplied by
 * the caller or a new child scaled to fit an area. Both ways resolve the page through PageTypeOf
 * and report failure when there is none.
 */
#include "unlockables/ui/UnlockableDisplay.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockableCategory.h"
#include "unlockables/UnlockableExtensions.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"

namespace Fernix::Unlockables::UI {

UIModalUnlockableRendererContent* PageTypeOf(const Unlockable& unlockable) {
    const UnlockableCategory* category = UnlockableExtensions::GetCategory(unlockable);
    // A category decides alone: if its renderer is empty the result is null, and the item's own
    // renderer is not tried.
    return category ? category->categoryRenderer.Get() : unlockable.unlockableRenderer.Get();
}

bool ShowUnlockable(Platform::GameObject& displayObject, Unlockable& unlockable, bool animate) {
    UIModalUnlockableRendererContent* page = PageTypeOf(unlockable);
    if (!page) return false;
    page->SetupShowcase(displayObject, unlockable, animate);
    return true;
}

Platform::GameObject* ShowUnlockableFitted(Platform::RectTransform& area, Unlockable& unlockable, float side,
                                           bool animate) {
    // Tested before the child is created, so a failure leaves no empty object in the area.
    if (!PageTypeOf(unlockable)) return nullptr;
    auto* display = Platform::GameObject::Create("Unlockable Display", Platform::TypeOf<Platform::RectTransform>());
    display->GetTransform().SetParent(&area, false);
    display->SetLayer(area.GetGameObject()->Layer());
    // Scaled before the set-up, so a pop-in settles back to this size.
    const float showcaseSide = UIModalUnlockableRendererContent::ShowcaseSide();
    // A side of 100 against a showcase side of 400 gives a scale of 0.25. The test avoids dividing
    // by zero.
    if (showcaseSide > 0.0f) display->GetTransform().SetLocalScale(Platform::Vector3::one * (side / showcaseSide));
    // The picture kind sizes its holder for the showcase dialog; a fitted display stays in its area.
    const Platform::Vector2 areaSize = area.SizeDelta();
    // The result can be ignored, as a page type was already found above.
    ShowUnlockable(*display, unlockable, animate);
    area.SetSizeDelta(areaSize);
    return display;
}

} // namespace Fernix::Unlockables::UI
