/*
 * Builds localization keys, looks their texts up and repairs the result: a failed trick lookup
 * falls back to the plain name, and a number replaces its placeholder.
 */
#include "skatepark/ui/PlayTexts.h"

#include "localization/LocalizationKey.h"
#include "localization/LocalizationManager.h"

#include <cctype>

namespace Skatepark::PlayTexts {

namespace {
constexpr const char* kNumber = "{0}";

// A failed lookup is recognised by its text alone, so a real translation must not contain "not
// found".
bool Found(const std::string& text) {
    return !text.empty() && text.find("not found") == std::string::npos;
}
} // namespace

std::string Text(const std::string& key) {
    return Fernix::Localization::LocalizationManager::GetLocalizedText(Fernix::Localization::LocalizationKey(key));
}

std::string TrickNameKey(const std::string& trickName) {
    std::string key = "trick_";
    // Digits, spaces and hyphens are dropped: "360 Flip" becomes "trick_flip".
    for (const char c : trickName)
        if (std::isalpha(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string TrickName(const std::string& trickName) {
    const std::string text = Text(TrickNameKey(trickName));
    return Found(text) ? text : trickName;
}

std::string WithNumber(const std::string& key, int number) {
    std::string text = Text(key);
    const std::size_t at = text.find(kNumber);
    // Only the first placeholder is replaced; a text without one is returned unchanged.
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(kNumber), std::to_string(number));
    return text;
}

} // namespace Skatepark::PlayTexts
