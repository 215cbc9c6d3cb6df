/*
 * Gives access to the ads settings asset and describes its fields to reflection, so that content
 * can fill them.
 */
#include "ads/ApplicationAdsData.h"

#include <stdexcept>

namespace Fernix::Ads {

// Turns the null of Settings() into an exception, so callers can use the reference without a
// check. Code that can do without the asset should call Settings() instead.
ApplicationAdsData& ApplicationAdsData::RequireSettings() {
    ApplicationAdsData* settings = Settings();
    if (!settings)
        throw std::runtime_error("The content has no ads settings (Fernix.Ads.ApplicationAdsData)");
    return *settings;
}

void ApplicationAdsData::Describe(Platform::TypeBuilder<ApplicationAdsData>& t) {
    using Self = ApplicationAdsData;
    // Each name repeats the spelling of its member, uneven case included, as in unityads_bannerId
    // and unityads_RewardId. Renaming one here changes the name that content must use.
    t.Name("Fernix.Ads.ApplicationAdsData").Base<GameSettings::ApplicationDataHolder<ApplicationAdsData>>();
    t.Field("isAdManagerEnabled", &Self::isAdManagerEnabled);
    t.Field("isAdMobEnabled", &Self::isAdMobEnabled);
    t.Field("adMobAndroidAppId", &Self::adMobAndroidAppId);
    t.Field("adMobIOSAppId", &Self::adMobIOSAppId);
    t.Field("delayAppMeasurementInit", &Self::delayAppMeasurementInit);
    t.Field("admobAdId", &Self::admobAdId);
    t.Field("enableAdmob", &Self::enableAdmob);
    t.Field("admob_androidID", &Self::admob_androidID);
    t.Field("admob_iosID", &Self::admob_iosID);
    // The two unit id sets are nested objects, with fields described by AdmobUnitIds::Describe.
    t.Field("admobAndroidUnitIds", &Self::admobAndroidUnitIds);
    t.Field("admobIOSUnitIds", &Self::admobIOSUnitIds);
    t.Field("unityAdsId", &Self::unityAdsId);
    t.Field("enableUnityAds", &Self::enableUnityAds);
    t.Field("unityads_gameIdAndroid", &Self::unityads_gameIdAndroid);
    t.Field("unityads_gameIdIOS", &Self::unityads_gameIdIOS);
    t.Field("unityads_bannerId", &Self::unityads_bannerId);
    t.Field("unityads_interstitialId", &Self::unityads_interstitialId);
    t.Field("unityads_RewardId", &Self::unityads_RewardId);
}

} // namespace Fernix::Ads
