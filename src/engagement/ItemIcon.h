#pragma once
// How a daily entry or a wheel icon shows an item: a picture on a backing in the item's rarity
// colour, with the item's name. The picture is the currency's icon for a currency item, the
// lootbox icon for lootboxes, and the unlockables icon for anything else.

#include "platform/math/Color.h"

#include <string>

namespace Fernix::Platform {
class RectTransform;
}

namespace Fernix::UI {
class UIIndexer;
}

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::PlayerInteraction {

// The UI settings' colour of the item's rarity: rare, super rare, or the normal-item colour.
Platform::Color RarityColor(const Unlockables::Unlockable& item);
// The item's name in the current language; a counted item's with its amount before it ("100 Coins").
std::string ItemName(const Unlockables::Unlockable& item);
// Insets the rectangle that holds `display` by `inset` on every side and stretches `display` over
// it; returns the holder, or none when `display` has no parent rectangle.
Platform::RectTransform* FitDisplay(Platform::RectTransform& display, float inset);
// Fills the indexed parts "display" (backing), "icon" and "text" of an entry, those it has.
void ShowItem(const Unlockables::Unlockable& item, UI::UIIndexer& entry);

} // namespace Fernix::PlayerInteraction
