/*
 * Gathers the libraries' registration functions into one call and follows it with the start-up
 * hooks. main runs this before UseGameService, which reads the application settings from the
 * content, and before either host starts.
 */
#include "GameSetup.h"

#include "ads/AdsSetup.h"
#include "audio/AudioSetup.h"
#include "core/application/CoreSetup.h"
#include "economy/EconomySetup.h"
#include "engagement/EngagementSetup.h"
#include "gameplay/GameplaySetup.h"
#include "input/InputSetup.h"
#include "localization/LocalizationSetup.h"
#include "platform/host/PlatformTypes.h"
#include "progression/ProgressionSetup.h"
#include "services/ServicesSetup.h"
#include "skatepark/SkateparkSetup.h"
#include "ui/StockDialogsSetup.h"
#include "ui/UiFrameworkSetup.h"
#include "ui/gameover/GameOverSetup.h"
#include "unlockables/UnlockablesSetup.h"

namespace Skatepark {

// A library missing from this list leaves content unable to name its types, so a new library needs
// its call added here.
void RegisterGameTypes() {
    using namespace Fernix;
    Platform::RegisterPlatformTypes();
    Core::RegisterCoreTypes();
    Localization::RegisterLocalizationTypes();
    Audio::RegisterAudioComponentTypes();
    Core::RegisterGameplayTypes();
    UI::RegisterUiFrameworkTypes();
    UI::RegisterStockDialogTypes();
    UI::RegisterGameOverTypes();
    Input::RegisterInputTypes();
    Currency::RegisterEconomyTypes();
    Unlockables::RegisterUnlockablesTypes();
    Ads::RegisterAdsTypes();
    Progression::RegisterProgressionTypes();
    PlayerInteraction::RegisterEngagementTypes();
    Services::RegisterServicesTypes();
    RegisterSkateparkTypes();
}

void SetUpGame() {
    // The types go first, so that they are known by the time any start-up hook runs.
    RegisterGameTypes();
    Fernix::Core::RegisterStartupHooks();
}

} // namespace Skatepark
