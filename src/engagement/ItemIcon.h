#pragma once
// How a daily entry or a wheel icon shows an item: on a backing in the item's rarity colour, with
// the item's name (GetName). A board or park shows as its page does (the turning model, the park's
// picture); currencies and lootboxes show their icon; anything else the item's own picture, else
// its category's, else the unlockables icon.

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
void ShowItem(Unlockables::Unlockable& item, UI::UIIndexer& entry);

} // namespace Fernix::PlayerInteraction
