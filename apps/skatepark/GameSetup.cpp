#include "GameSetup.h"

#include "audio/AudioSetup.h"
#include "core/application/CoreSetup.h"
#include "economy/EconomySetup.h"
#include "gameplay/GameplaySetup.h"
#include "input/InputSetup.h"
#include "localization/LocalizationSetup.h"
#include "platform/host/PlatformTypes.h"
#include "skatepark/SkateparkSetup.h"
#include "ui/UiFrameworkSetup.h"
#include "unlockables/UnlockablesSetup.h"

namespace Skatepark {

void RegisterGameTypes() {
    using namespace Fernix;
    // The desktop host does not register the engine's own types the way the headless one does.
    Platform::RegisterPlatformTypes();
    Core::RegisterCoreTypes();
    Localization::RegisterLocalizationTypes();
    Audio::RegisterAudioComponentTypes();
    Core::RegisterGameplayTypes();
    Input::RegisterInputTypes();
    Currency::RegisterEconomyTypes();
    UI::RegisterUiFrameworkTypes();
    Unlockables::RegisterUnlockablesTypes();
    RegisterSkateparkTypes();
}

void SetUpGame() {
    RegisterGameTypes();
    Fernix::Core::RegisterStartupHooks();
}

} // namespace Skatepark
