/*
 * Base display of a rewarded ad: it moves the three callbacks into the object and shows nothing.
 */
#include "ads/AdPlacements.h"

#include <utility>

namespace Fernix::Ads {

void RewardedAd::Display(Callback<> onSuccess, Callback<> onClose, Callback<> onFail) {
    this->onSuccess = std::move(onSuccess);
    this->onClose = std::move(onClose);
    this->onFail = std::move(onFail);
}

} // namespace Fernix::Ads
