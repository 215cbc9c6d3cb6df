// The web service's remote ad settings override the authored ids for the rest of the run.

#include "support/AdsTest.h"

#include "ads/ApplicationAdsData.h"

#include <nlohmann/json.hpp>

using namespace Fernix;
using namespace Fernix::Testing;
using Ads::AdsManager;
using Ads::ApplicationAdsData;
using nlohmann::json;

// The placement object exists before the new name arrives, so the show must read the id from the
// settings at that time: "bonusVideo" becomes "Android_bonusVideo". The ids absent from the JSON
// keep their authored values.
TEST_F(AdsTest, ARemoteRewardedNameChangesOnlyThatIdAndTheNextShowUsesIt) {
    Manager().OnConnectionAddAdData(
        json::parse(R"({"adsettings": {"unityAds": {"rewarded": "bonusVideo"}}})"));
    const ApplicationAdsData& settings = *ApplicationAdsData::Settings();
    EXPECT_EQ(settings.unityads_RewardId, "bonusVideo");
    EXPECT_EQ(settings.unityads_interstitialId, "video");
    EXPECT_EQ(settings.unityAdsId, "ads-record-1");
    EXPECT_TRUE(run.log.Contains("[AdsManager] Settings up remote ad settings for unity ads."));
    // The JSON has no admob block, so no line about admob may appear.
    EXPECT_FALSE(run.log.Contains("admob"));

    RewardOutcome outcome;
    // Success needs the new name twice, once to show the ad and once to recognise its finish,
    // which reports the prefixed id.
    AdsManager::ShowRewardAd(outcome.OnSuccess(), outcome.OnClose(), outcome.OnFail());
    RunASecond();
    EXPECT_EQ(Network().ShownAds(), std::vector<std::string>{"Android_bonusVideo"});
    EXPECT_EQ(outcome.successes, 1) << "the finish of the renamed placement is matched";
}

// Gives nearly every member a distinct short value, so that two swapped settings would show up.
// The iosAppId is the number 42 on purpose and must arrive as the text "42".
TEST_F(AdsTest, EveryRemoteMemberLandsInItsSettingAndValuesAreReadAsStrings) {
    Manager().OnConnectionAddAdData(json::parse(R"({"adsettings": {
        "admob": {"_id": "m1", "android": {"banner": "ab", "interstitial": "ai", "reward": "ar"},
                  "ios": {"banner": "ib"}, "androidAppId": "aa", "iosAppId": 42},
        "unityAds": {"_id": "u1", "androidGameId": "ga", "iosGameId": "gi", "bannerid": "b",
                     "interstitial": "i", "rewarded": "r"}}})"));
    const ApplicationAdsData& s = *ApplicationAdsData::Settings();
    // Compared by position with the expected list below, so a setting added here needs its value
    // at the same index there. The ios block leaves out its interstitial, whose expected value is
    // empty.
    const std::vector<std::string> got{s.admobAdId,
                                       s.admobAndroidUnitIds.bannerAdUnitId,
                                       s.admobAndroidUnitIds.interstitialAdUnitId,
                                       s.admobAndroidUnitIds.rewardAdUnitId,
                                       s.admobIOSUnitIds.bannerAdUnitId,
                                       s.admobIOSUnitIds.interstitialAdUnitId,
                                       s.admob_androidID,
                                       s.admob_iosID,
                                       s.unityAdsId,
                                       s.unityads_gameIdAndroid,
                                       s.unityads_gameIdIOS,
                                       s.unityads_bannerId,
                                       s.unityads_interstitialId,
                                       s.unityads_RewardId};
    EXPECT_EQ(got, (std::vector<std::string>{"m1", "ab", "ai", "ar", "ib", "", "aa", "42", "u1", "ga", "gi",
                                             "b", "i", "r"}));
    EXPECT_TRUE(run.log.Contains("[AdsManager] Settings up remote ad settings for admob."));

    // The new ids also take effect together: the interstitial "i" is shown as "Android_i", and the
    // unityAds _id "u1" is reported as "Android_u1".
    AdsManager::ShowInterstitialAd();
    EXPECT_EQ(Network().ShownAds(), std::vector<std::string>{"Android_i"});
    EXPECT_EQ(reports, (std::vector<Report>{{"Android_u1", "interstitial"}}));
}

TEST_F(AdsTest, GameDataWithoutAdSettingsChangesNothing) {
    // Four shapes to ignore without throwing: an empty object, adsettings that is not an object,
    // an array at the root, and an object with unrelated members.
    for (const char* gameData : {R"({})", R"({"adsettings": "none"})", R"([1, 2])", R"({"other": {}})"}) {
        Manager().OnConnectionAddAdData(json::parse(gameData));
        EXPECT_EQ(ApplicationAdsData::Settings()->unityads_RewardId, "rewardedVideo") << gameData;
    }
    // Checked once after the loop, as the log is not cleared between the inputs and so covers all
    // four.
    EXPECT_FALSE(run.log.Contains("remote ad settings"));
}
