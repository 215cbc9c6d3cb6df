#pragma once
// An option that plays an advertisement before it takes effect: a rewarded one (the success steps run
// only when the ad reports success) or an interstitial one (the success steps run right after the
// request). While the gameplay object shows no ads, the success steps run at once and the button
// hides its ad icon.

#include "ui/modal/ModalOption.h"

namespace Fernix::UI {

class UIModalAdOption : public ModalOption {
    FERNIX_REFLECTED(UIModalAdOption)
public:
    bool isRewardedAd = false;

    // An interstitial option whose success steps begin with callback.
    static UIModalAdOption* New(std::string description, Callback<> callback);

    UIModalAdOption& SetRewardAd();
    UIModalAdOption& SetInterstitialAd();

    // The option button in okColor with the ad icon first.
    UIWidget& InstantiateWidget(Platform::Transform* parent) override;
    // Plays the ad and runs the success steps as its kind says; always true.
    bool UseOption() override;

    static void Describe(Platform::TypeBuilder<UIModalAdOption>& t);

private:
    void UseWhenUsable();
};

} // namespace Fernix::UI
