/*
 * Fills the parts of an entry that shows an unlockable. ShowItem drives the work: it colours the
 * backing by rarity, tries to put the item's page display into the icon's square, and picks a
 * plain sprite through Picture only when that is declined. Colours and fallback icons come from
 * the UI manager's defaults; without them the backing turns white and the icon is left as it was.
 */
#include "engagement/ItemIcon.h"

#include "economy/CurrencyType.h"
#include "engagement/PlayerInteractionManager.h"
#include "engagement/lootboxes/LootboxUnlockable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StyledText.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"
#include "unlockables/CurrencyUnlockable.h"
#include "unlockables/UnlockableCategory.h"
#include "unlockables/UnlockableExtensions.h"
#include "unlockables/ui/UnlockableDisplay.h"

namespace Fernix::PlayerInteraction {

namespace {

// The item's own picture, else its category's, else one that stands for its kind.
Platform::Sprite* Picture(const Unlockables::Unlockable& item, const UI::ApplicationUIData& ui) {
    if (item.uiImage) return item.uiImage.Get();
    if (const auto* category = Unlockables::UnlockableExtensions::GetCategory(item); category && category->uiImage)
        return category->uiImage.Get();
    if (const auto* currency = dynamic_cast<const Unlockables::CurrencyUnlockable*>(&item))
        return currency->type == Currency::CurrencyType::Premium ? ui.premiumIcon.Get() : ui.coinIcon.Get();
    if (dynamic_cast<const Lootboxes::LootboxUnlockable*>(&item)) {
        const PlayerInteractionManager* manager = PlayerInteractionManager::Instance();
        // The gift icon stands in only when there is no manager, not when the manager's own
        // lootboxIcon is unset.
        return manager ? manager->lootboxIcon.Get() : ui.giftIcon.Get();
    }
    return ui.unlockablesIcon.Get();
}

bool HasKindIcon(const Unlockables::Unlockable& item) {
    return dynamic_cast<const Unlockables::CurrencyUnlockable*>(&item) ||
           dynamic_cast<const Lootboxes::LootboxUnlockable*>(&item);
}

// The page type's display in the icon's square, the icon's own picture switched off; false when
// the item has no page type (or shows its kind's icon).
bool ShowAsPage(Unlockables::Unlockable& item, Platform::Image& icon) {
    if (HasKindIcon(item)) return false;
    // The cast is unchecked, so the icon must sit on a RectTransform. Its width alone sets the
    // fitted size, which takes the icon to be square.
    auto& rect = static_cast<Platform::RectTransform&>(icon.GetTransform());
    if (!Unlockables::UI::ShowUnlockableFitted(rect, item, rect.SizeDelta().x, false)) return false;
    // Reached only once the page display is in place; a refusal above leaves the image enabled for
    // the sprite ShowItem then sets.
    icon.SetEnabled(false);
    return true;
}

// With the anchors on the parent's corners the offsets are distances from its edges, hence the
// negated upper pair: an inset of 8 in a 100 by 100 parent leaves 84 by 84.
void Stretch(Platform::RectTransform& rect, float inset) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
}

} // namespace

Platform::RectTransform* FitDisplay(Platform::RectTransform& display, float inset) {
    Platform::RectTransform* holder = display.ParentRect();
    if (!holder) return nullptr;
    // The inset goes on the holder alone; applying it to the display too would count it twice.
    Stretch(*holder, inset);
    Stretch(display, 0.0f);
    return holder;
}

Platform::Color RarityColor(const Unlockables::Unlockable& item) {
    const UI::ApplicationUIData* ui = UI::UIManager::Defaults();
    if (!ui) return Platform::Color::white;
    switch (item.rarity) {
    case Unlockables::UnlockableRarity::Rare:
        return ui->rareUnlockableColor;
    case Unlockables::UnlockableRarity::SuperRare:
        return ui->superRareUnlockableColor;
    default:
        return ui->normalUnlockableColor;
    }
}

void ShowItem(Unlockables::Unlockable& item, UI::UIIndexer& entry) {
    entry.ForceIndex();
    if (auto* backing = entry.Find<Platform::Image>("display")) backing->SetColor(RarityColor(item));
    const UI::ApplicationUIData* ui = UI::UIManager::Defaults();
    // ShowAsPage acts as well as answers, so its place at the end of the condition matters: it
    // runs only when both the icon and the UI settings exist.
    if (auto* icon = entry.Find<Platform::Image>("icon"); icon && ui && !ShowAsPage(item, *icon))
        icon->SetSprite(Picture(item, *ui));
    if (auto* name = entry.Find<Platform::StyledText>("text")) name->SetText(item.GetName());
}

} // namespace Fernix::PlayerInteraction
