#include "GameSetup.h"

#include "core/application/CoreSetup.h"
#include "gameplay/GameplaySetup.h"
#include "input/InputSetup.h"
#include "audio/AudioSetup.h"
#include "localization/LocalizationSetup.h"
#include "skatepark/SkateparkSetup.h"

namespace Skatepark {

void SetUpGame() {
    using namespace Fernix;
    Core::RegisterCoreTypes();
    Core::RegisterGameplayTypes();
    Input::RegisterInputTypes();
    Localization::RegisterLocalizationTypes();
    Audio::RegisterAudioComponentTypes();
    RegisterSkateparkTypes();
    Core::RegisterStartupHooks();
}

} // namespace Skatepark
