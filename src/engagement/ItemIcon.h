#pragma once
// How a daily entry or a wheel icon shows an item: a picture on a backing in the item's rarity
// colour, with the item's name (GetName). The picture is the item's own, else its category's, else
// the currency's icon for a currency item, the lootbox icon for lootboxes and the unlockables icon
// for anything else. (The seam for the unlockables pages' showcase, once they offer one.)

#include "platform/math/Color.h"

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
// Insets the rectangle that holds `display` by `inset` on every side and stretches `display` over
// it; returns the holder, or none when `display` has no parent rectangle.
Platform::RectTransform* FitDisplay(Platform::RectTransform& display, float inset);
// Fills the indexed parts "display" (backing), "icon" and "text" of an entry, those it has.
void ShowItem(const Unlockables::Unlockable& item, UI::UIIndexer& entry);

} // namespace Fernix::PlayerInteraction
