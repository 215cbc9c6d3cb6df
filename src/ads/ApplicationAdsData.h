#pragma once
// The ads settings asset: the ad network's game ids and placement names, and the web service's
// record ids of the network settings. The remote settings may replace the ids for the rest of the
// run. The bools and the second network's ids are carried for the remote settings and the build.

#include "ads/AdmobUnitIds.h"
#include "core/settings/ApplicationDataHolder.h"

#include <string>

namespace Fernix::Ads {

class ApplicationAdsData : public GameSettings::ApplicationDataHolder<ApplicationAdsData> {
    FERNIX_REFLECTED(ApplicationAdsData)
public:
    bool isAdManagerEnabled = false;
    bool isAdMobEnabled = false;
    std::string adMobAndroidAppId;
    std::string adMobIOSAppId;
    bool delayAppMeasurementInit = false;
    std::string admobAdId;
    bool enableAdmob = false;
    std::string admob_androidID;
    std::string admob_iosID;
    AdmobUnitIds admobAndroidUnitIds;
    AdmobUnitIds admobIOSUnitIds;
    // The web service's record id of the ad network's settings: the ad id of ad-view reports.
    std::string unityAdsId;
    bool enableUnityAds = false;
    // The Android game id initialises the network.
    std::string unityads_gameIdAndroid;
    std::string unityads_gameIdIOS;
    // Base names of the three placements.
    std::string unityads_bannerId;
    std::string unityads_interstitialId;
    std::string unityads_RewardId;

    // The asset, or none when the content has none.
    static ApplicationAdsData* Settings() { return Data(); }
    // The asset; std::runtime_error when the content has none.
    static ApplicationAdsData& RequireSettings();

    static void Describe(Platform::TypeBuilder<ApplicationAdsData>& t);
};

} // namespace Fernix::Ads
