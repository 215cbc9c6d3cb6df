#pragma once
// The unlockables dialog: a row of tab buttons — back, then one per category with its icon — above
// the page of the selected category. A tab swaps the page in at once; back closes the dialog.

#include "core/utilities/PrefabComponent.h"
#include "ui/modal/UIModalWidget.h"

#include <utility>
#include <vector>

namespace Fernix::Platform {
class Sprite;
}

namespace Fernix::UI {
class UIButtonWidget;
}

namespace Fernix::Unlockables {
struct UnlockableCategory;
}

namespace Fernix::Unlockables::UI {

class UnlockablesModalWidget : public Fernix::UI::UIModalWidget {
    FERNIX_REFLECTED(UnlockablesModalWidget)
public:
    using Tab = std::pair<Platform::Ref<Fernix::UI::UIButtonWidget>, const UnlockableCategory*>;

    Platform::Ref<Platform::Sprite> backArrow;
    PrefabComponent<Platform::RectTransform> contentHolder;
    PrefabComponent<Platform::RectTransform> buttonsHolder;
    // Cloned for every tab and the back button.
    Platform::Ref<Fernix::UI::UIButtonWidget> defaultButton;
    // The tab buttons in category order.
    std::vector<Tab> buttonAndScreens;

    Fernix::UI::UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    // Every tab to its deselected look; the given one selected, with its category's page shown.
    void ClickButton(Fernix::UI::UIButtonWidget* buttonWidget);
    // Replaces the page at once (no height animation: the pages are the same size).
    Fernix::UI::UIModalWidget& AddContent(Fernix::UI::UIModalContent* content, Callback<> onAddedCallback) override;
    // Opens the tab of that category (the first when it has none).
    void OpenCategory(const UnlockableCategory* category);
    // The tab of a category, or none.
    Fernix::UI::UIButtonWidget* TabOf(const UnlockableCategory* category) const;
    void Destroy() override;

    static void Describe(Platform::TypeBuilder<UnlockablesModalWidget>& t);

private:
    Fernix::UI::UIButtonWidget* AddTabButton(Platform::RectTransform& tabs, Platform::Sprite* icon);
    void ReplaceModalContent(Fernix::UI::UIModalContent* content, Callback<> onAddedCallback);
    void FreezeTabs();

    Platform::Ref<Fernix::UI::UIButtonWidget> backButton;
    // A tab asked for before the tabs stood.
    const UnlockableCategory* requestedCategory = nullptr;
};

} // namespace Fernix::Unlockables::UI
