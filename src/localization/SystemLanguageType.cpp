/*
 * Describes the enumeration by walking the numbers from 0 to SystemLanguageCount - 1, pairing each
 * with its SystemLanguageName.
 */
#include "localization/SystemLanguageType.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<SystemLanguage>& t) {
    t.Name("SystemLanguage");
    for (int number = 0; number < SystemLanguageCount; ++number) {
        const auto language = static_cast<SystemLanguage>(number);
        t.Value(SystemLanguageName(language), language);
    }
}

} // namespace Fernix::Platform
