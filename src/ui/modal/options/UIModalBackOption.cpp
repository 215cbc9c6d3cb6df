/*
 * Builds the back option by borrowing the click behaviour of a plain option and restyling the
 * button with the back icon.
 */
#include "ui/modal/options/UIModalBackOption.h"

#include "ads/AdsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "ui/modal/options/OptionBackground.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::UI {

namespace {
constexpr float kIconScale = 1.2f;
} // namespace

void UIModalBackOption::Describe(Platform::TypeBuilder<UIModalBackOption>& t) {
    t.Name("Fernix.UI.UIModalBackOption").Base<ModalOption>();
}

UIModalBackOption* UIModalBackOption::New(std::string description, Callback<> callback) {
    // Made only to be copied from. Its click handler comes along as it is, which is why steps
    // appended to the new option later do not run on a click.
    const ModalOption* plain = ModalOption::New(std::move(description), std::move(callback));
    auto* option = Asset::Create<UIModalBackOption>();
    option->description = plain->description;
    option->callback = plain->callback;
    option->onSucessCallback = plain->onSucessCallback;
    return option;
}

UIWidget& UIModalBackOption::InstantiateWidget(Platform::Transform* parent) {
    ModalOption::InstantiateWidget(parent);
    if (!instance) return *this;
    Internal::SetBackgroundColor(*this, Internal::OkColor());
    if (!iconImage) return *this;
    iconImage->GetGameObject()->SetActive(true);
    const ApplicationUIData* defaults = UIManager::Defaults();
    if (defaults) iconImage->SetSprite(defaults->backIcon.Get());
    // Enlarges the icon by a fifth on each axis, so one 50 units wide is drawn 60 wide; as first
    // sibling it stands ahead of the label.
    iconImage->GetTransform().SetLocalScale({kIconScale, kIconScale, kIconScale});
    iconImage->GetTransform().SetAsFirstSibling();
    return *this;
}

bool UIModalBackOption::UseOption() {
    Ads::AdsManager::ShowRewardAd(nullptr, nullptr, nullptr);
    return true;
}

} // namespace Fernix::UI
