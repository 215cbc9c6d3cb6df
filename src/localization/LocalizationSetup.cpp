/*
 * Calls TypeOf for each localization type and drops the results, because the calls are made only
 * for their effect of registering the types.
 */
#include "localization/LocalizationSetup.h"

#include "localization/ApplicationLocalizationData.h"
#include "localization/LocalizationManager.h"

namespace Fernix::Localization {

void RegisterLocalizationTypes() {
    using Platform::TypeOf;
    TypeOf<Platform::SystemLanguage>();
    TypeOf<TextAsset>();
    TypeOf<LocalizationKey>();
    TypeOf<LocalizationData>();
    TypeOf<LocalizationManager>();
    TypeOf<ApplicationLocalizationData>();
}

} // namespace Fernix::Localization
