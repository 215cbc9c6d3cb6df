#pragma once
// The second ad network's unit ids of one platform, carried for the remote settings and the build.

#include "platform/reflection/TypeOf.h"

#include <string>

namespace Fernix::Ads {

class AdmobUnitIds {
public:
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardAdUnitId;

    static void Describe(Platform::TypeBuilder<AdmobUnitIds>& t);
};

} // namespace Fernix::Ads
