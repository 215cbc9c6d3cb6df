#include "GameSetup.h"

#include "core/application/CoreSetup.h"
#include "economy/EconomySetup.h"
#include "gameplay/GameplaySetup.h"
#include "input/InputSetup.h"
#include "unlockables/UnlockablesSetup.h"

namespace Skatepark {

void SetUpGame() {
    using namespace Fernix;
    Core::RegisterCoreTypes();
    Core::RegisterGameplayTypes();
    Input::RegisterInputTypes();
    Currency::RegisterEconomyTypes();
    Unlockables::RegisterUnlockablesTypes();
    Core::RegisterStartupHooks();
}

} // namespace Skatepark
