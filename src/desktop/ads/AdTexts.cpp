/*
 * Picks a localization key and its English words for each part of an ad card, and leaves it to
 * Text to try the game's lookup before falling back to the English.
 */
#include "desktop/ads/AdTexts.h"

#include <string_view>

namespace Fernix::Desktop {

std::string AdTexts::Badge(bool testMode) const {
    return testMode ? Text("ad_badge_test", "TEST AD") : Text("ad_badge", "AD");
}

std::string AdTexts::Title() const {
    return Text("ad_title", "Test ad");
}

std::string AdTexts::BannerDetail() const {
    return Text("ad_banner_detail", "A banner shows here in the released game");
}

std::string AdTexts::Detail(bool rewarded) const {
    return rewarded ? Text("ad_rewarded_detail", "Watch to the end for your reward")
                    : Text("ad_interstitial_detail", "The game goes on when it ends");
}

std::string AdTexts::Countdown(bool rewarded, int seconds) const {
    constexpr std::string_view kNumber = "{0}";
    std::string text = rewarded ? Text("ad_reward_countdown", "Reward in {0} s")
                                : Text("ad_end_countdown", "Ad ends in {0} s");
    // Only the first "{0}" is replaced, so 3 turns "Reward in {0} s" into "Reward in 3 s". A
    // translation without it is returned as it is.
    if (const std::size_t at = text.find(kNumber); at != std::string::npos)
        text.replace(at, kNumber.size(), std::to_string(seconds));
    return text;
}

std::string AdTexts::Text(const std::string& key, const char* english) const {
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (m_lookup)
        if (std::optional<std::string> text = m_lookup(key)) return *text;
    return english;
}

} // namespace Fernix::Desktop
