#pragma once
// The page of one unlockables category inside the unlockables dialog: the items the player may see,
// one to a page of a horizontal page-snap list, a row of page dots (a lock on the locked ones, the
// one in use green), the centred item's name and one action button — "In use", "Use", or "Unlock",
// which opens a price confirmation that pays and unlocks. The page refreshes its button and dots
// when an item is put in use or a showcase closes. Subclasses show the items differently (3D
// previews, counted items) and set up the showcase of their items.

#include "core/utilities/PrefabComponent.h"
#include "platform/objects/Ref.h"
#include "ui/modal/UIModalContent.h"

#include <utility>
#include <vector>

class ModalOption;

namespace Fernix::Platform {
class GameObject;
class PageScrollView;
class RectTransform;
class Transform;
} // namespace Fernix::Platform

namespace Fernix::UI {
class UIText;
namespace Internal {
class UITransition;
}
} // namespace Fernix::UI

namespace Fernix::Unlockables {
class Unlockable;
struct UnlockableCategory;
} // namespace Fernix::Unlockables

namespace Fernix::Unlockables::UI {

class UIModalUnlockableRendererContent : public Fernix::UI::UIModalContent {
    FERNIX_REFLECTED(UIModalUnlockableRendererContent)
public:
    using Display = std::pair<Platform::Ref<Unlockable>, Platform::Ref<Platform::GameObject>>;

    PrefabComponent<Platform::RectTransform> listParent;
    PrefabComponent<Platform::RectTransform> listItemDefault;
    PrefabComponent<Platform::PageScrollView> horizontalScrollSnap;
    PrefabComponent<Platform::RectTransform> toggleParent;
    PrefabComponent<Fernix::UI::UIText> unlockableTitle;
    PrefabComponent<Platform::RectTransform> buttonParent;
    Platform::Ref<Fernix::UI::Internal::UITransition> buttonTransition;
    // One page dot: a toggle with a child named "Lock".
    Platform::Ref<Platform::GameObject> togglePrefab;
    Platform::Ref<ModalOption> activeButton;
    // The category shown; set before the page is added to its dialog.
    const UnlockableCategory* category = nullptr;
    // The items shown, in page order, with their list items.
    std::vector<Display> displaysForUnlockables;

    // Raises std::logic_error ("Category is empty. ...") without a category.
    using UIModalContent::Activate;
    Fernix::UI::UIWidget& Activate(Platform::Transform* parent) override;
    Fernix::UI::UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    void Destroy() override;

    UIModalUnlockableRendererContent& SetCategoryToDisplay(const UnlockableCategory* shown);

    // The scroller's page, or 0.
    int CurrentPage() const;
    // The page of the item in use among the items shown, or 0.
    int GetActivePage() const;
    void SetActivePage() { ChangePage(GetActivePage()); }
    // Centres the page's item (bigger, its name as the title), scrolls there and rebuilds the button.
    void ChangePage(int pageNumber);
    // The action button of the item on that page.
    void CreateNewButton(int pageNumber);
    // The price confirmation of an item.
    void CreateUnlockableMondal(Unlockable& unlockable);
    void CreateToggleList();
    // The item shown on that page, or none.
    Unlockable* ItemOnPage(int pageNumber) const;

    // Puts the item's showcase display under displayObject (the showcase's "Unlockable Display").
    virtual void SetupShowcase(Platform::GameObject& displayObject, Unlockable& unlockable, bool animate);
    // The side of a showcased item's square: 0.6 of the canvas width.
    static float ShowcaseSide();

    static void Describe(Platform::TypeBuilder<UIModalUnlockableRendererContent>& t);

protected:
    virtual void CreateItemList();
    // Owned, in use, or for sale.
    virtual bool ShouldDisplayUnlockable(const Unlockable& unlockableToDisplay) const;
    virtual void CreateItem(Unlockable& targetUnlockable, Platform::Transform& parent,
                            const Platform::GameObject& prefab);
    virtual void OnUnlockableUnlocked(Unlockable* unlockable);

    template <class T> T* Part(const PrefabComponent<T>& part) const {
        return instance && !part.guidComponent.empty() ? part.Reflect(*instance) : nullptr;
    }
    void Record(Unlockable& unlockable, Platform::GameObject& listItem);

private:
    void BuildButton(int pageNumber);
    void Refresh(Unlockable* changed);
    void RefreshAfterShowcase();
    void Subscribe(bool add);
    bool ModalIsClosing() const;
};

} // namespace Fernix::Unlockables::UI
