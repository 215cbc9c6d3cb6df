/*
 * Builds a row of tab buttons from the configured categories and shows one category page at a time
 * below it. InstantiateWidget makes the buttons, and after a short delay FreezeTabs switches the
 * grid off and opens the first page. From then on ClickButton does the switching: it updates the
 * tabs' looks, copies the category's page and passes it through AddContent to ReplaceModalContent,
 * which destroys the old page. A category asked for through OpenCategory is remembered in
 * requestedCategory, so the call works before the tabs exist too.
 */
#include "unlockables/ui/UnlockablesModalWidget.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/internal/LiveHandler.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/widgets/UIManager.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/UnlockableCategory.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"

namespace Fernix::Unlockables::UI {

using Fernix::UI::UIButtonWidget;
using Fernix::UI::UIModalContent;
using Fernix::UI::UIModalWidget;
using Platform::Ref;

namespace {
// Gives the grid time to place the new tabs before FreezeTabs disables it.
constexpr float kTabsSettleDelay = 0.1f;
} // namespace

void UnlockablesModalWidget::Describe(Platform::TypeBuilder<UnlockablesModalWidget>& t) {
    using M = UnlockablesModalWidget;
    t.Name("Fernix.Unlockables.UI.UnlockablesModalWidget").Base<UIModalWidget>();
    t.Field("backArrow", &M::backArrow).Field("contentHolder", &M::contentHolder);
    t.Field("buttonsHolder", &M::buttonsHolder).Field("defaultButton", &M::defaultButton);
}

Fernix::UI::UIWidget& UnlockablesModalWidget::InstantiateWidget(Platform::Transform* parentTransform) {
    UIModalWidget::InstantiateWidget(parentTransform);
    // Without an instance, a buttons holder or a button to copy, the dialog stays without tabs and
    // FreezeTabs is not scheduled.
    Platform::RectTransform* tabs = instance ? buttonsHolder.Reflect(*instance) : nullptr;
    if (!tabs || !defaultButton) return *this;
    // The click handlers and the delayed call can run after the dialog is gone, so each holds this
    // Ref and tests it before use.
    const Ref<UnlockablesModalWidget> live(this);
    backButton = AddTabButton(*tabs, backArrow.Get());
    if (backButton) backButton->buttonEvent.Add([live] {
        if (!live) return;
        // A null button deselects every tab and opens no page.
        live->ClickButton(nullptr);
        live->Close();
    });
    // Drops the pairs of an earlier instantiation, which would otherwise stay in the list beside
    // the new tabs.
    buttonAndScreens.clear();
    if (ApplicationUnlockablesData* settings = ApplicationUnlockablesData::Data())
        for (const UnlockableCategory& category : settings->unlockableCategories) {
            UIButtonWidget* tab = AddTabButton(*tabs, category.uiImage.Get());
            if (!tab) continue;
            // Stores the address of the category inside the settings, so that list must not be
            // rebuilt or moved while the tabs are in use.
            buttonAndScreens.emplace_back(tab, &category);
            const Ref<UIButtonWidget> button(tab);
            tab->buttonEvent.Add([live, button] {
                if (live && button) live->ClickButton(button.Get());
            });
        }
    Platform::Tweens::DelayedCall(kTabsSettleDelay, [live] {
        if (live) live->FreezeTabs();
    });
    return *this;
}

UIButtonWidget* UnlockablesModalWidget::AddTabButton(Platform::RectTransform& tabs, Platform::Sprite* icon) {
    auto* tab = Asset::Copy(*defaultButton);
    tab->Activate(&tabs);
    Platform::Button* button = tab->GetButton();
    // The icon goes on the Image of the button's first child; a button without one is still
    // returned as a usable tab.
    if (button && button->GetTransform().ChildCount() > 0)
        if (auto* image = button->GetTransform().GetChild(0)->GetGameObject()->GetComponent<Platform::Image>())
            image->SetSprite(icon);
    return tab;
}

// The tabs keep where the grid put them while their looks change; then the first (or the asked-for)
// category opens.
void UnlockablesModalWidget::FreezeTabs() {
    // The instance may have gone during the delay.
    if (!instance) return;
    if (Platform::RectTransform* tabs = buttonsHolder.Reflect(*instance))
        if (auto* grid = tabs->GetGameObject()->GetComponent<Platform::GridLayoutGroup>()) grid->SetEnabled(false);
    if (backButton) backButton->Hide(true, nullptr, false);
    // TabOf gives null both when no category was asked for and when the one asked for has no tab;
    // the first tab then opens.
    Fernix::UI::UIButtonWidget* first = TabOf(requestedCategory);
    if (!first && !buttonAndScreens.empty()) first = buttonAndScreens.front().first.Get();
    if (first) ClickButton(first);
}

void UnlockablesModalWidget::OpenCategory(const UnlockableCategory* category) {
    requestedCategory = category;
    // A set modalContent shows that a page is already open, so the switch happens now; before
    // that, FreezeTabs picks up requestedCategory.
    if (UIButtonWidget* tab = TabOf(category); tab && modalContent) ClickButton(tab);
}

UIButtonWidget* UnlockablesModalWidget::TabOf(const UnlockableCategory* category) const {
    // Categories are compared by address, so a copy of a category finds no tab.
    for (const Tab& tab : buttonAndScreens)
        if (category && tab.second == category) return tab.first.Get();
    return nullptr;
}

void UnlockablesModalWidget::ClickButton(UIButtonWidget* buttonWidget) {
    for (const Tab& tab : buttonAndScreens)
        if (tab.first) tab.first->Hide(true, nullptr, false);
    if (!buttonWidget) return;
    buttonWidget->Hide(false, nullptr, false);
    for (const Tab& tab : buttonAndScreens) {
        if (tab.first.Get() != buttonWidget || !tab.second || !tab.second->categoryRenderer) continue;
        auto* page = Asset::Copy(*tab.second->categoryRenderer);
        // The page gets its dialog and category before AddContent, because AddContent instantiates
        // it at once when the dialog has an instance.
        page->SetModalParent(this);
        page->SetCategoryToDisplay(tab.second);
        AddContent(page, nullptr);
    }
}

UIModalWidget& UnlockablesModalWidget::AddContent(UIModalContent* content, Callback<> onAddedCallback) {
    ReplaceModalContent(content, std::move(onAddedCallback));
    return *this;
}

void UnlockablesModalWidget::ReplaceModalContent(UIModalContent* content, Callback<> onAddedCallback) {
    if (!content) return;
    content->parent = this;
    // With nothing to attach to yet, the content is kept in modalContentToAdd instead of being
    // instantiated.
    if (!instance) {
        modalContentToAdd = content;
        return;
    }
    Platform::RectTransform* area = contentHolder.Reflect(*instance);
    // This check comes before the old page is destroyed, so a missing holder leaves the current
    // page standing.
    if (!area) return;
    if (modalContent) modalContent->Destroy();
    modalContent = content;
    content->Instantiate(area);
    content->Hide(false, std::move(onAddedCallback), false);
    if (Fernix::UI::UIManager* manager = Fernix::UI::UIManager::Instance()) manager->ActivateWidget(content);
}

void UnlockablesModalWidget::Destroy() {
    // The buttons are copies this class made, so it destroys them itself before the base class
    // takes down the dialog.
    for (const Tab& tab : buttonAndScreens)
        if (tab.first) tab.first->Destroy();
    if (backButton) backButton->Destroy();
    UIModalWidget::Destroy();
}

} // namespace Fernix::Unlockables::UI
