#pragma once
// The text type of every screen: the key of a localization entry, which turns into the entry's text
// in the current language when it is converted to a string. The conversion happens when the key is
// assigned, so a text shows the language that is current at that moment.
//
// Content writes a key as {"m_key": "company_name"}.

#include "platform/reflection/TypeOf.h"

#include <string>

namespace Fernix::Localization {

class LocalizationKey {
public:
    LocalizationKey() = default;
    explicit LocalizationKey(std::string key) : m_key(std::move(key)) {}

    const std::string& Key() const { return m_key; }
    void Setkey(std::string key) { m_key = std::move(key); }

    // LocalizationManager::GetLocalizedText(*this).
    operator std::string() const;
    std::string ToString() const;

    static void Describe(Platform::TypeBuilder<LocalizationKey>& t);

private:
    std::string m_key;
};

} // namespace Fernix::Localization
