/*
 * Gives reflection the save record's type name, its library and its two fields, each under its
 * member name.
 */
#include "ads/AdsManagerData.h"

namespace Fernix::Ads {

void AdsManagerData::Describe(Platform::TypeBuilder<AdsManagerData>& t) {
    t.Name("Fernix.Ads.AdsManagerData").Library("Fernix.Runtime.Advertisements").Base<IDataStruct>();
    t.Field("adsDisplayedInTotal", &AdsManagerData::adsDisplayedInTotal);
    t.Field("removeForcedAds", &AdsManagerData::removeForcedAds);
}

} // namespace Fernix::Ads
