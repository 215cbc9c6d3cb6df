#pragma once
// The three kinds of ad placement. The base versions do nothing and are never ready; the
// network-backed placements derive from them.

#include "core/events/Callback.h"

namespace Fernix::Ads {

class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Display() {}
    virtual bool IsReady() { return false; }
    virtual void Unload() {}
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Display() {}
    virtual bool IsReady() { return false; }
    virtual void Unload() {}
};

// Grants something when watched to the end; the callbacks of the last display stay until the next.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    // Stores the three callbacks, replacing the previous ones; each may be none.
    virtual void Display(Callback<> onSuccess, Callback<> onClose, Callback<> onFail);
    virtual bool IsReady() { return false; }
    virtual void Unload() {}

    Callback<> onSuccess;
    Callback<> onClose;
    Callback<> onFail;
};

} // namespace Fernix::Ads
