// The web service's remote ad settings, applied over the authored ones for the rest of the run.

#include "ads/AdsManager.h"
#include "ads/ApplicationAdsData.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace Fernix::Ads {

namespace {

using Json = nlohmann::json;

// Absent members leave the authored value; present ones are read as strings.
void Take(const Json& from, const char* key, std::string& into) {
    // On a JSON value that is not an object, find gives end(), so that counts as an absent member
    // too.
    const auto member = from.find(key);
    if (member == from.end()) return;
    // A value that is not a string is kept as its JSON text: 42 becomes "42" and true becomes
    // "true".
    into = member->is_string() ? member->get<std::string>() : member->dump();
}

// A member that is not an object is ignored. Each id is replaced on its own, so an object with
// only "banner" leaves the other two as authored.
void TakeUnitIds(const Json& from, const char* key, AdmobUnitIds& into) {
    const auto member = from.find(key);
    if (member == from.end() || !member->is_object()) return;
    Take(*member, "banner", into.bannerAdUnitId);
    Take(*member, "interstitial", into.interstitialAdUnitId);
    Take(*member, "reward", into.rewardAdUnitId);
}

void ApplyAdmob(const Json& admob, ApplicationAdsData& settings) {
    Platform::Log::Info("[AdsManager] Settings up remote ad settings for admob.");
    Take(admob, "_id", settings.admobAdId);
    TakeUnitIds(admob, "android", settings.admobAndroidUnitIds);
    TakeUnitIds(admob, "ios", settings.admobIOSUnitIds);
    Take(admob, "androidAppId", settings.admob_androidID);
    Take(admob, "iosAppId", settings.admob_iosID);
}

// The keys are case-sensitive and spelled unevenly ("bannerid" beside "androidGameId"), so they
// must stay exactly as written.
void ApplyUnityAds(const Json& unityAds, ApplicationAdsData& settings) {
    Platform::Log::Info("[AdsManager] Settings up remote ad settings for unity ads.");
    Take(unityAds, "_id", settings.unityAdsId);
    Take(unityAds, "androidGameId", settings.unityads_gameIdAndroid);
    Take(unityAds, "iosGameId", settings.unityads_gameIdIOS);
    Take(unityAds, "bannerid", settings.unityads_bannerId);
    Take(unityAds, "interstitial", settings.unityads_interstitialId);
    Take(unityAds, "rewarded", settings.unityads_RewardId);
}

// The result points into the given document, so it is valid only while that document lives
// unchanged.
const Json* ObjectMember(const Json& from, const char* key) {
    if (!from.is_object()) return nullptr;
    const auto member = from.find(key);
    return member != from.end() && member->is_object() ? &*member : nullptr;
}

} // namespace

// Settings are required only once "adsettings" is found, so a reply without it does nothing even
// when the content has no settings asset; with it, a missing asset throws. The two networks are
// applied independently, straight into the shared settings object, where later readers see the new
// ids.
void AdsManager::OnConnectionAddAdData(const nlohmann::json& gameData) {
    const Json* adSettings = ObjectMember(gameData, "adsettings");
    if (!adSettings) return;
    ApplicationAdsData& settings = ApplicationAdsData::RequireSettings();
    if (const Json* admob = ObjectMember(*adSettings, "admob")) ApplyAdmob(*admob, settings);
    if (const Json* unityAds = ObjectMember(*adSettings, "unityAds")) ApplyUnityAds(*unityAds, settings);
}

} // namespace Fernix::Ads
