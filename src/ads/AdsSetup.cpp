/*
 * Registers the gameplay types first, then the ads types; the results of TypeOf are dropped
 * because only the registration matters.
 */
#include "ads/AdsSetup.h"

#include "ads/AdsManager.h"
#include "ads/AdsManagerData.h"
#include "ads/ApplicationAdsData.h"
#include "gameplay/GameplaySetup.h"

namespace Fernix::Ads {

void RegisterAdsTypes() {
    using Platform::TypeOf;
    Core::RegisterGameplayTypes();
    TypeOf<AdmobUnitIds>();
    TypeOf<ApplicationAdsData>();
    TypeOf<AdsManagerData>();
    TypeOf<AdsManager>();
}

} // namespace Fernix::Ads
