/*
 * Resolves the key through LocalizationManager at every conversion; nothing is cached here, so the
 * same key can yield another text once the language or the table has changed.
 */
#include "localization/LocalizationKey.h"

#include "localization/LocalizationManager.h"

namespace Fernix::Localization {

void LocalizationKey::Describe(Platform::TypeBuilder<LocalizationKey>& t) {
    t.Name("Fernix.Localization.LocalizationKey").Field("m_key", &LocalizationKey::m_key);
}

LocalizationKey::operator std::string() const {
    return LocalizationManager::GetLocalizedText(*this);
}

std::string LocalizationKey::ToString() const {
    return LocalizationManager::GetLocalizedText(*this);
}

} // namespace Fernix::Localization
