#pragma once
// The ads manager's save record.

#include "core/serialization/IDataStruct.h"

#include <cstdint>

namespace Fernix::Ads {

class AdsManagerData : public IDataStruct {
    FERNIX_REFLECTED(AdsManagerData)
public:
    std::int32_t adsDisplayedInTotal = 0;
    // Bought away: the banner never shows.
    bool removeForcedAds = false;

    static void Describe(Platform::TypeBuilder<AdsManagerData>& t);
};

} // namespace Fernix::Ads
