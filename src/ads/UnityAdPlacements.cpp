/*
 * Runs banner, interstitial and rewarded ads through one shared ad network. Each constructor makes
 * sure the network is initialised, and Display then builds the prefixed placement name from the
 * current settings, asks the network to show it and reports the view to the web service. The
 * rewarded ad also gets an answer back: Create registers it as a listener, Display hands the
 * callbacks to its base class, and OnAdFinish later runs the one that fits the result.
 */
#include "ads/UnityAdPlacements.h"

#include "ads/AdsManager.h"
#include "ads/ApplicationAdsData.h"
#include "core/settings/ApplicationSettings.h"
#include "platform/log/Log.h"

namespace Fernix::Ads {

using Platform::AdNetwork;

namespace {

const ApplicationAdsData& Settings() {
    return ApplicationAdsData::RequireSettings();
}

// The prefix comes first with nothing put between: a platform of "p_" and a name of "reward" give
// "p_reward".
std::string PlacementOf(const std::string& baseName) {
    return AdsManager::GetPlatform() + baseName;
}

// Throws before touching the network when the settings are missing.
void InitializeNetworkOnce() {
    const std::string& gameId = Settings().unityads_gameIdAndroid;
    // Every placement's constructor comes through here, so the check keeps a later one from
    // initialising a network that already reports itself initialised.
    if (!AdNetwork::Current().IsInitialized())
        AdNetwork::Current().Initialize(gameId, GameSettings::ApplicationSettings::IsDebug());
}

void Invoke(const Callback<>& callback) {
    if (callback) callback();
}

} // namespace

BannerUnityAd::BannerUnityAd() {
    InitializeNetworkOnce();
    AdNetwork::Current().SetBannerPosition(Platform::BannerPosition::BottomCenter);
}

void BannerUnityAd::Display() {
    AdNetwork::Current().ShowBanner(PlacementOf(Settings().unityads_bannerId));
    AdsManager::SendAdViewToWebservice(AdsManager::GetPlatform() + Settings().unityAdsId, "banner");
}

bool BannerUnityAd::IsReady() {
    return AdNetwork::Current().IsReady(PlacementOf(Settings().unityads_bannerId));
}

void BannerUnityAd::Unload() {
    AdNetwork::Current().HideBanner();
}

InterstitialUnityAd::InterstitialUnityAd() {
    InitializeNetworkOnce();
}

void InterstitialUnityAd::Display() {
    AdNetwork::Current().Show(PlacementOf(Settings().unityads_interstitialId));
    AdsManager::SendAdViewToWebservice(AdsManager::GetPlatform() + Settings().unityAdsId, "interstitial");
}

bool InterstitialUnityAd::IsReady() {
    return AdNetwork::Current().IsReady(PlacementOf(Settings().unityads_interstitialId));
}

RewardedUnityAd::RewardedUnityAd() {
    InitializeNetworkOnce();
}

std::shared_ptr<RewardedUnityAd> RewardedUnityAd::Create() {
    std::shared_ptr<RewardedUnityAd> ad(new RewardedUnityAd());
    // The constructor is private, out of reach of std::make_shared, and registration has to wait
    // until a shared_ptr exists to hand to the network.
    AdNetwork::Current().AddListener(ad);
    return ad;
}

void RewardedUnityAd::Display(Callback<> onSuccess, Callback<> onClose, Callback<> onFail) {
    // The callbacks are handed over before Show, so they are in place by the time OnAdFinish can
    // run.
    RewardedAd::Display(std::move(onSuccess), std::move(onClose), std::move(onFail));
    AdNetwork::Current().Show(PlacementOf(Settings().unityads_RewardId));
    // The rewarded report's ad id carries no platform prefix.
    AdsManager::SendAdViewToWebservice(Settings().unityAdsId, "rewarded");
}

// The network is asked twice; the second answer counts.
bool RewardedUnityAd::IsReady() {
    const std::string placement = PlacementOf(Settings().unityads_RewardId);
    const bool ready = AdNetwork::Current().IsReady(placement);
    Platform::Log::Info("Checking is " + placement + " ready: " + (ready ? "True" : "False"));
    return AdNetwork::Current().IsReady(placement);
}

void RewardedUnityAd::OnAdFinish(const std::string& placementId, Platform::AdShowResult result) {
    // The settings are gone once the application quits.
    const ApplicationAdsData* settings = ApplicationAdsData::Settings();
    // The network reports the end of other placements here too, so anything but the rewarded one
    // is ignored.
    if (!settings || placementId != PlacementOf(settings->unityads_RewardId)) return;
    switch (result) {
    case Platform::AdShowResult::Failed:
        Invoke(onFail);
        break;
    case Platform::AdShowResult::Skipped:
        Invoke(onClose);
        break;
    case Platform::AdShowResult::Finished:
        Invoke(onSuccess);
        break;
    }
}

} // namespace Fernix::Ads
