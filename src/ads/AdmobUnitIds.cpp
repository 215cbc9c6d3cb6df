/*
 * Gives reflection the type name and the three unit id strings, each under the name of its member.
 */
#include "ads/AdmobUnitIds.h"

namespace Fernix::Ads {

void AdmobUnitIds::Describe(Platform::TypeBuilder<AdmobUnitIds>& t) {
    t.Name("Fernix.Ads.AdmobUnitIds");
    t.Field("bannerAdUnitId", &AdmobUnitIds::bannerAdUnitId);
    t.Field("interstitialAdUnitId", &AdmobUnitIds::interstitialAdUnitId);
    t.Field("rewardAdUnitId", &AdmobUnitIds::rewardAdUnitId);
}

} // namespace Fernix::Ads
