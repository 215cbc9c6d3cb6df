#include "GameSetup.h"

#include "core/application/CoreSetup.h"
#include "gameplay/GameplaySetup.h"
#include "input/InputSetup.h"

namespace Skatepark {

void SetUpGame() {
    using namespace Fernix;
    Core::RegisterCoreTypes();
    Core::RegisterGameplayTypes();
    Input::RegisterInputTypes();
    Core::RegisterStartupHooks();
}

} // namespace Skatepark
