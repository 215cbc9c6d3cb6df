#include "platform/device/SystemLanguageType.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<SystemLanguage>& t) {
    // The binary save form names the enumeration's class and the module that defines it.
    t.Name("Fernix.Platform.SystemLanguage").Library("Fernix.Platform");
    for (int number = 0; number < SystemLanguageCount; ++number) {
        const auto language = static_cast<SystemLanguage>(number);
        t.Value(SystemLanguageName(language), language);
    }
}

} // namespace Fernix::Platform
