/*
 * Builds an option whose click requests an ad and then runs the success steps at once or on the
 * ad's report, depending on the ad kind. A click goes through callback to UseWhenUsable and on to
 * UseOption, while the effect itself sits in onSucessCallback.
 */
#include "ui/modal/options/UIModalAdOption.h"

#include "ads/AdsManager.h"
#include "core/application/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/options/OptionBackground.h"
#include "ui/modal/options/SuccessSteps.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::UI {

void UIModalAdOption::Describe(Platform::TypeBuilder<UIModalAdOption>& t) {
    t.Name("Fernix.UI.UIModalAdOption").Base<ModalOption>();
    t.Field("isRewardedAd", &UIModalAdOption::isRewardedAd);
}

UIModalAdOption* UIModalAdOption::New(std::string description, Callback<> callback) {
    auto* option = Asset::Create<UIModalAdOption>();
    option->description = std::move(description);
    option->onSucessCallback += callback;
    // The click handler is tied to the option itself, so steps appended to onSucessCallback later,
    // such as the dialog's close, run as well.
    option->callback = Internal::LiveHandler<&UIModalAdOption::UseWhenUsable>(option);
    return option;
}

UIModalAdOption& UIModalAdOption::SetRewardAd() {
    isRewardedAd = true;
    return *this;
}

UIModalAdOption& UIModalAdOption::SetInterstitialAd() {
    isRewardedAd = false;
    return *this;
}

void UIModalAdOption::UseWhenUsable() {
    if (CanUseOption()) UseOption();
}

UIWidget& UIModalAdOption::InstantiateWidget(Platform::Transform* parent) {
    ModalOption::InstantiateWidget(parent);
    if (!instance) return *this;
    Internal::SetBackgroundColor(*this, Internal::OkColor());
    // The background is already coloured by now; a template without an icon image just skips the
    // rest.
    if (!iconImage) return *this;
    const ApplicationUIData* defaults = UIManager::Defaults();
    iconImage->GetTransform().SetAsFirstSibling();
    iconImage->SetEnabled(true);
    if (defaults) iconImage->SetSprite(defaults->adIcon.Get());
    iconImage->GetGameObject()->SetActive(Core::GameManager::ShouldDisplayAds());
    return *this;
}

bool UIModalAdOption::UseOption() {
    if (!Core::GameManager::ShouldDisplayAds()) {
        Internal::RunSuccessSteps(*this);
    } else if (isRewardedAd) {
        // The report can arrive after the option is gone, so the steps are wrapped to run only
        // while it exists.
        Ads::AdsManager::ShowRewardAd(Internal::LaterSuccessSteps(this), nullptr, nullptr);
    } else {
        // Nothing is awaited here: the steps follow the request directly.
        Ads::AdsManager::ShowInterstitialAd();
        Internal::RunSuccessSteps(*this);
    }
    return true;
}

} // namespace Fernix::UI
