/*
 * Makes the ad placements when the component becomes ready, then serves static show and hide
 * requests by looking up the live instance at each call. Interstitial and banner requests need
 * both a placement that reports ready and GameManager::ShouldDisplayAds before anything displays.
 * The banner also follows gameplay events: play schedules a timed check that may show it, and game
 * over unloads whatever activeBannerAd holds.
 */
#include "ads/AdsManager.h"

#include "ads/ApplicationAdsData.h"
#include "ads/UnityAdPlacements.h"
#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "core/timekeeping/TimeManager.h"
#include "core/utilities/ErrorText.h"
#include "platform/log/Log.h"

namespace Fernix::Ads {

using Core::GameManager;
using Platform::Log;

namespace {

struct AdsState {
    Events::AdEvent openAdEvent;
};

void Invoke(const Callback<>& callback) {
    if (callback) callback();
}

// Callers cannot tell a placement that was never made from one that is not ready: both come back
// as none. The returned pointer shares ownership, so the placement outlives the call that uses it.
template <class Placement>
std::shared_ptr<Placement> ReadyOrNone(const std::shared_ptr<Placement>& placement, bool logMissing) {
    if (placement && placement->IsReady()) return placement;
    if (logMissing) Log::Error("No ready ad found.");
    return nullptr;
}

// A placement that cannot be made stays none; later show requests find no ready ad.
template <class Placement, class Make> void Populate(std::shared_ptr<Placement>& field, Make make) {
    // A placement already made is kept, so make runs only for an empty field.
    if (field) return;
    try {
        field = make();
    } catch (...) {
        // Swallowing every exception here lets Ready go on to the other placements, for instance
        // when a constructor throws because the content has no ads settings.
        Log::Error(Core::CurrentErrorFullText());
    }
}

} // namespace

void AdsManager::Describe(Platform::TypeBuilder<AdsManager>& t) {
    t.Name("Fernix.Ads.AdsManager").Base<Core::Component<AdsManagerData, AdsManager>>();
}

Events::AdEvent& AdsManager::OnOpenAdEvent() {
    return Platform::Context::Current().State<AdsState>().openAdEvent;
}

void AdsManager::Ready() {
    PopulateBannerAds();
    PopulateRewardedAds();
    PopulateInterstitialAds();
    SetupBannerAd();
}

void AdsManager::PopulateBannerAds() {
    Populate(bannerUnityAd, [] { return std::make_shared<BannerUnityAd>(); });
}

void AdsManager::PopulateRewardedAds() {
    // The constructor is private, and Create also registers the object as the network's listener,
    // which its callbacks depend on.
    Populate(rewardedUnityAd, [] { return RewardedUnityAd::Create(); });
}

void AdsManager::PopulateInterstitialAds() {
    Populate(interstitialUnityAd, [] { return std::make_shared<InterstitialUnityAd>(); });
}

void AdsManager::SetupBannerAd() {
    Core::GameplayObject::OnPlay().Add(&AdsManager::ShowBannerSoon);
    Core::GameplayObject::OnGameOver().Add(&AdsManager::HideBannerAd);
}

// The play event comes before the game is fully under way; the banner waits for the next pass.
void AdsManager::ShowBannerSoon() {
    Timekeeping::TimeManager::SetTimedEvent(0, &AdsManager::ShowBannerWhilePlaying);
}

void AdsManager::ShowBannerWhilePlaying() {
    const AdsManager* manager = Instance();
    // All conditions are tested on the later pass, since the game may have ended or the manager
    // gone after the play event.
    if (!manager || !Core::GameplayObject::IsPlaying() || !GameManager::ShouldDisplayAds() ||
        manager->GetRemoveForcedAds())
        return;
    Log::Info("OnPlay");
    ShowBannerAd();
}

std::shared_ptr<BannerAd> AdsManager::GetBannerAd() const {
    return ReadyOrNone<BannerAd>(bannerUnityAd, false);
}

std::shared_ptr<InterstitialAd> AdsManager::GetInterstitialAd() const {
    return ReadyOrNone<InterstitialAd>(interstitialUnityAd, true);
}

std::shared_ptr<RewardedAd> AdsManager::GetRewardedAd() const {
    return ReadyOrNone<RewardedAd>(rewardedUnityAd, true);
}

void AdsManager::ShowRewardAd(const Callback<>& onSuccess, const Callback<>& onClose,
                              const Callback<>& onFailure) {
    // Tested before the instance lookup, so the reward is granted even without a live manager.
    if (!GameManager::ShouldDisplayAds()) {
        Invoke(onSuccess);
        return;
    }
    AdsManager* manager = Instance();
    const std::shared_ptr<RewardedAd> ad = manager ? manager->GetRewardedAd() : nullptr;
    if (!ad) {
        Invoke(onFailure);
        return;
    }
    ad->Display(onSuccess, onClose, onFailure);
    ad->Unload();
    manager->PopulateRewardedAds();
}

// Removing forced ads leaves interstitials alone: they are not consulted here.
void AdsManager::ShowInterstitialAd() {
    // The placement is fetched before ShouldDisplayAds is asked, so a missing ad is logged even
    // while ads are off.
    const AdsManager* manager = Instance();
    const std::shared_ptr<InterstitialAd> ad = manager ? manager->GetInterstitialAd() : nullptr;
    if (ad && GameManager::ShouldDisplayAds()) ad->Display();
}

void AdsManager::ShowPopupAd() {
    ShowInterstitialAd();
}

void AdsManager::ShowBannerAd() {
    AdsManager* manager = Instance();
    if (!manager) return;
    // Assigned before the checks below, so it may hold a banner that was not displayed, or become
    // none when the banner is not ready.
    manager->activeBannerAd = manager->GetBannerAd();
    if (manager->activeBannerAd && GameManager::ShouldDisplayAds() && !manager->GetRemoveForcedAds())
        manager->activeBannerAd->Display();
}

void AdsManager::HideBannerAd() {
    const AdsManager* manager = Instance();
    if (manager && manager->activeBannerAd) manager->activeBannerAd->Unload();
}

void AdsManager::RemoveForcedAds() {
    // Sets the flag only; ShowBannerAd reads it on its next call, and a banner already displayed
    // stays until HideBannerAd.
    Data()->removeForcedAds = true;
}

bool AdsManager::GetRemoveForcedAds() const {
    return Data()->removeForcedAds;
}

std::string AdsManager::GetAdmobAppID() {
    const ApplicationAdsData* settings = ApplicationAdsData::Settings();
    // An empty result means either no settings asset or an asset with an empty id.
    return settings ? settings->adMobAndroidAppId : std::string();
}

void AdsManager::SendAdViewToWebservice(const std::string& adId, const std::string& adIdentifier) {
    OnOpenAdEvent().Raise(adId, adIdentifier);
}

} // namespace Fernix::Ads
