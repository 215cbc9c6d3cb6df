/*
 * Describes the settings asset's fields by name so that content can fill them in;
 * LocalizationManager later loads the listed resources one by one.
 */
#include "localization/ApplicationLocalizationData.h"

namespace Fernix::Localization {

void ApplicationLocalizationData::Describe(Platform::TypeBuilder<ApplicationLocalizationData>& t) {
    using D = ApplicationLocalizationData;
    t.Name("Fernix.Localization.ApplicationLocalizationData").Base<ApplicationDataHolder<D>>();
    t.Field("enableLocalization", &D::enableLocalization).Field("defaultLanguage", &D::defaultLanguage);
    t.Field("localizationAssets", &D::localizationAssets);
}

} // namespace Fernix::Localization
