#include "GameSetup.h"

#include "ads/AdsSetup.h"
#include "audio/AudioSetup.h"
#include "core/application/CoreSetup.h"
#include "economy/EconomySetup.h"
#include "gameplay/GameplaySetup.h"
#include "input/InputSetup.h"
#include "localization/LocalizationSetup.h"
#include "unlockables/UnlockablesSetup.h"

namespace Skatepark {

void RegisterGameTypes() {
    using namespace Fernix;
    Core::RegisterCoreTypes();
    Localization::RegisterLocalizationTypes();
    Audio::RegisterAudioComponentTypes();
    Core::RegisterGameplayTypes();
    Input::RegisterInputTypes();
    Currency::RegisterEconomyTypes();
    Unlockables::RegisterUnlockablesTypes();
    Ads::RegisterAdsTypes();
}

void SetUpGame() {
    RegisterGameTypes();
    Fernix::Core::RegisterStartupHooks();
}

} // namespace Skatepark
