#pragma once
// The localization manager's save record: the language last set. Nothing reads it back at start;
// every start follows the device language.

#include "core/serialization/IDataStruct.h"
#include "localization/SystemLanguageType.h"

namespace Fernix::Localization {

class LocalizationData : public IDataStruct {
    FERNIX_REFLECTED(LocalizationData)
public:
    Platform::SystemLanguage activeLocalization = Platform::SystemLanguage::English;
    static void Describe(Platform::TypeBuilder<LocalizationData>& t);
};

} // namespace Fernix::Localization
