#pragma once
// The words on the emulated ad cards, by localization key. The game passes a lookup that answers
// in the player's language; without one, or for a key it has no text for, the English text stands.

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Fernix::Desktop {

// A key's text in the player's language; none when there is no text for it.
using AdTextLookup = std::function<std::optional<std::string>(const std::string& key)>;

class AdTexts {
public:
    explicit AdTexts(AdTextLookup lookup = {}) : m_lookup(std::move(lookup)) {}

    std::string Badge(bool testMode) const;
    std::string Title() const;
    std::string BannerDetail() const;
    // What the full-screen card says under its title, for a rewarded ad or an interstitial.
    std::string Detail(bool rewarded) const;
    // The countdown under it: "{0}" in the text stands for the whole seconds left.
    std::string Countdown(bool rewarded, int seconds) const;

private:
    std::string Text(const std::string& key, const char* english) const;

    AdTextLookup m_lookup;
};

} // namespace Fernix::Desktop
