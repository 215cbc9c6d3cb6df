#pragma once
// The progress bar's settings: how many score points fill it and which locked items it may offer.

#include "core/settings/ApplicationDataHolder.h"
#include "platform/objects/Ref.h"

#include <cstdint>
#include <vector>

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::ProgressiveUnlocking {

class ApplicationProgressiveUnlockingData
    : public GameSettings::ApplicationDataHolder<ApplicationProgressiveUnlockingData> {
    FERNIX_REFLECTED(ApplicationProgressiveUnlockingData)
public:
    // Whether the component's DisplayProgressionUI listens to the end of every game.
    bool automaticallyDisplayUI = false;
    // Not read.
    bool useScoreToIncrement = true;
    // Score points that fill the bar from 0 to 1.
    std::int32_t scorePerUnlockable = 100;
    // The items the bar may offer.
    std::vector<Platform::Ref<Unlockables::Unlockable>> unlockablesToUnlock;

    static void Describe(Platform::TypeBuilder<ApplicationProgressiveUnlockingData>& t);
};

} // namespace Fernix::ProgressiveUnlocking
