// The game's own ads content: the settings document and the component asset load as their types.

#include "../core/support/CoreTest.h"

#include "ads/AdsManager.h"
#include "ads/AdsSetup.h"
#include "ads/ApplicationAdsData.h"
#include "platform/content/Resources.h"

#include <gtest/gtest.h>

using namespace Fernix;

// Runs against the shipped content folder, not a test fixture, so an id left blank in the settings
// document fails here, as does an ads asset that no longer loads as an AdsManager.
TEST(ShippedAdsContent, TheSettingsNameEveryPlacementAndTheGameIdAndTheComponentLoads) {
    Platform::Testing::TempFolder data;
    Platform::Context context;
    Platform::LogCapture log;
    Testing::PrepareContext(data.Path());
    Ads::RegisterAdsTypes();
    Platform::Resources::SetRoot(FERNIX_CONTENT_DIR);

    const Ads::ApplicationAdsData* settings = Ads::ApplicationAdsData::Settings();
    // ASSERT rather than EXPECT, because the loop below takes addresses of fields inside settings.
    ASSERT_NE(settings, nullptr);
    for (const std::string* id :
         {&settings->unityads_gameIdAndroid, &settings->unityAdsId, &settings->unityads_bannerId,
          &settings->unityads_interstitialId, &settings->unityads_RewardId})
        EXPECT_FALSE(id->empty());
    EXPECT_TRUE(Platform::Resources::Load<Ads::AdsManager>("ads/AdsManager"));
}
