#pragma once
// The localization settings asset. Its resource list alone decides which texts exist; the first
// resource in the list that defines a key wins.

#include "core/settings/ApplicationDataHolder.h"
#include "localization/SystemLanguageType.h"
#include "localization/TextAsset.h"
#include "platform/objects/Ref.h"

#include <vector>

namespace Fernix::Localization {

class ApplicationLocalizationData : public GameSettings::ApplicationDataHolder<ApplicationLocalizationData> {
    FERNIX_REFLECTED(ApplicationLocalizationData)
public:
    // Carried for designers; no code reads these two.
    bool enableLocalization = true;
    Platform::SystemLanguage defaultLanguage = Platform::SystemLanguage::English;
    // Localization files, in the order they are merged.
    std::vector<Platform::Ref<TextAsset>> localizationAssets;

    static void Describe(Platform::TypeBuilder<ApplicationLocalizationData>& t);
};

} // namespace Fernix::Localization
