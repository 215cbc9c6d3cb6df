#pragma once
// How an unlockable shows itself on a screen, for any screen that presents an item (the showcase,
// rewards, wheels): the page type of its category (or its own renderer, for an item in no category)
// puts the item's display under a UI object — its picture, its 3D model turning in a render
// texture, or its amount. Whatever the display made off screen goes when the UI object goes.

namespace Fernix::Platform {
class GameObject;
class RectTransform;
} // namespace Fernix::Platform

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::Unlockables::UI {

class UIModalUnlockableRendererContent;

// The page type that shows the item, or none.
UIModalUnlockableRendererContent* PageTypeOf(const Unlockable& unlockable);

// Puts the item's display under displayObject (an object with a UI rectangle); animate adds the
// showcase's motion (the bob, the spin-down and pop-in, the currency rain). False, and nothing
// made, when the item has no page type.
bool ShowUnlockable(Platform::GameObject& displayObject, Unlockable& unlockable, bool animate);

// The same display in a square of `side` units centred in area (a reward, a wheel icon): a new
// "Unlockable Display" child scaled down from the showcase's size; area keeps its own size. None,
// and nothing made, when the item has no page type.
Platform::GameObject* ShowUnlockableFitted(Platform::RectTransform& area, Unlockable& unlockable, float side,
                                           bool animate);

} // namespace Fernix::Unlockables::UI
