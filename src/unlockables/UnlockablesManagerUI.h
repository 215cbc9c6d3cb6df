#pragma once
// The unlockables screens' side of the manager. For now it decides when an unlock earns a
// showcase; the screens and the showcase itself build on it.

namespace Fernix::Unlockables {

class Unlockable;

class UnlockablesManagerUI {
public:
    // Listens to UnlockedUnlockableEvent, once however often it is called.
    void PrepareUnlockableShowcase();
    // Shows the showcase when the item's category wants the unlock effect, or, for an item in no
    // category, when it has a renderer of its own.
    void DisplayUnlockableShowcase(Unlockable* unlockable);
    void CreateUnlockableMondalShowcase(Unlockable& unlockable);
};

} // namespace Fernix::Unlockables
