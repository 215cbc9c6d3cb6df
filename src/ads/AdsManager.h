#pragma once
// The ads component: owns the banner, interstitial and rewarded placements, shows them when screens
// ask and turns the network's results into the callers' callbacks. Every ad shown is reported
// through OnOpenAdEvent; the services manager forwards the reports to the web service.
//
// The banner shows while a game is played (unless forced ads were removed) and hides at game over.

#include "ads/AdPlacements.h"
#include "ads/AdsManagerData.h"
#include "core/components/Component.h"
#include "core/events/NamedEvents.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Fernix::Ads {

class BannerUnityAd;
class InterstitialUnityAd;
class RewardedUnityAd;

class AdsManager : public Core::Component<AdsManagerData, AdsManager> {
    FERNIX_REFLECTED(AdsManager)
public:
    // Raised with (ad id, ad identifier) for every ad shown.
    static Events::AdEvent& OnOpenAdEvent();

    // The placements, made at Ready; each stays none when making it failed.
    std::shared_ptr<BannerUnityAd> bannerUnityAd;
    // The banner of the last show attempt, or none.
    std::shared_ptr<BannerAd> activeBannerAd;
    std::shared_ptr<InterstitialUnityAd> interstitialUnityAd;
    std::shared_ptr<RewardedUnityAd> rewardedUnityAd;

    // The reward is granted at once when ads are not allowed; onFailure runs when no ad is ready.
    // Otherwise the network's result picks the callback. Each callback may be none.
    static void ShowRewardAd(const Callback<>& onSuccess, const Callback<>& onClose,
                             const Callback<>& onFailure);
    static void ShowInterstitialAd();
    static void ShowPopupAd();
    static void ShowBannerAd();
    static void HideBannerAd();

    // The placement when it is ready, otherwise none ("No ready ad found." is logged for the
    // interstitial and the rewarded ad).
    std::shared_ptr<BannerAd> GetBannerAd() const;
    std::shared_ptr<InterstitialAd> GetInterstitialAd() const;
    std::shared_ptr<RewardedAd> GetRewardedAd() const;

    void RemoveForcedAds();
    bool GetRemoveForcedAds() const;

    static std::string GetAdmobAppID();
    // The prefix of every placement id.
    static std::string GetPlatform() { return "Android_"; }

    // Applies the web service's "adsettings" to the ads settings for the rest of the run.
    void OnConnectionAddAdData(const nlohmann::json& gameData);
    static void SendAdViewToWebservice(const std::string& adId, const std::string& adIdentifier);

    static void Describe(Platform::TypeBuilder<AdsManager>& t);

protected:
    void Ready() override;

private:
    void PopulateBannerAds();
    void PopulateRewardedAds();
    void PopulateInterstitialAds();
    void SetupBannerAd();
    static void ShowBannerSoon();
    static void ShowBannerWhilePlaying();
};

} // namespace Fernix::Ads
