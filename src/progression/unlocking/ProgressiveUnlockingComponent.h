#pragma once
// The progress bar towards one locked item: every game's score fills a stored fraction, a fixed
// number of points fills it, and the item is chosen at random from the authored list. The game-over
// content shows the bar and offers the item when it is full; taking it starts again at 0 with a new
// item.

#include "core/components/Component.h"
#include "progression/unlocking/ProgressiveUnlockingData.h"

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::ProgressiveUnlocking {

class ProgressiveUnlockingComponent
    : public Core::Component<ProgressiveUnlockingData, ProgressiveUnlockingComponent> {
    FERNIX_REFLECTED(ProgressiveUnlockingComponent)
public:
    // Nothing: the bar is shown by the game-over content.
    void DisplayProgressionUI() {}
    float OldPercentage() const;
    // The stored fraction with the score of the game that has just ended added, at most 1.
    float NewPercentage() const;
    void SaveNewProgress();
    // The item worked towards, chosen now when there is none or it got unlocked some other way
    // (the fraction stays); none, with the reason logged, when no listed item is left to offer.
    Unlockables::Unlockable* GetUnlockable();
    // The item was taken: no target, an empty bar, and the ended game's score stays spent on it.
    void UnlockedUnlockable();

    static void Describe(Platform::TypeBuilder<ProgressiveUnlockingComponent>& t);

protected:
    // Listens to the end of every game, before the score module resets the score.
    void Ready() override;

private:
    void ChooseTarget();

    // Set when the item is taken during a game-over, so that game's score does not count again.
    bool m_scoreSpent = false;
};

} // namespace Fernix::ProgressiveUnlocking
