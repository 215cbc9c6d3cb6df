#pragma once
// The placements on the platform's ad network. Each initialises the network when it is not yet,
// and reads its placement name from the ads settings whenever it acts, so remote settings applied
// later take effect. The network knows a placement as the platform prefix followed by the name.

#include "ads/AdPlacements.h"
#include "platform/ads/AdNetwork.h"

#include <memory>
#include <string>

namespace Fernix::Ads {

// Raises std::runtime_error when the content has no ads settings.
class BannerUnityAd final : public BannerAd {
public:
    BannerUnityAd();
    void Display() override;
    bool IsReady() override;
    // Hides the banner without destroying it.
    void Unload() override;
};

class InterstitialUnityAd final : public InterstitialAd {
public:
    InterstitialUnityAd();
    void Display() override;
    bool IsReady() override;
};

// Listens to the network for the end of its own placement's ads and runs the matching callback.
class RewardedUnityAd final : public RewardedAd, public Platform::IAdNetworkListener {
public:
    // Made and registered as the network's listener.
    static std::shared_ptr<RewardedUnityAd> Create();

    void Display(Callback<> onSuccess, Callback<> onClose, Callback<> onFail) override;
    bool IsReady() override;

    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string&) override {}
    void OnAdStart(const std::string&) override {}
    void OnAdFinish(const std::string& placementId, Platform::AdShowResult result) override;

private:
    RewardedUnityAd();
};

} // namespace Fernix::Ads
