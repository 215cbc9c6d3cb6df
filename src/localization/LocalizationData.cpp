/*
 * Describes the save record with its one field, the language that SetCurrentLang settled on after
 * any fallback.
 */
#include "localization/LocalizationData.h"

namespace Fernix::Localization {

void LocalizationData::Describe(Platform::TypeBuilder<LocalizationData>& t) {
    t.Name("Fernix.Localization.LocalizationData").Library("Fernix.Runtime.Localization").Base<IDataStruct>();
    t.Field("activeLocalization", &LocalizationData::activeLocalization);
}

} // namespace Fernix::Localization
