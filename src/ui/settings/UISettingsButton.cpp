/*
 * Adds a button to the bottom-right column and builds the dialogs behind it. Awake waits for the
 * column's ready event, AddButton then ties OpenSettings to a new button, and each call of
 * OpenSettings makes a fresh dialog. Both dialogs are filled in the same order: title, content and
 * options first, then Activate, then the Hide call that shows them. The credits come last of all,
 * since they need the settings content's instance.
 */
#include "ui/settings/UISettingsButton.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/internal/LiveHandler.h"
#include "ui/layout/SettleLayout.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/modal/options/UIModalBackOption.h"
#include "ui/settings/SettingsCreditsModelContent.h"
#include "ui/settings/UISettingsContent.h"

namespace Fernix::UI {

using Internal::LiveHandler;
using Platform::Asset;

void UISettingsButton::Describe(Platform::TypeBuilder<UISettingsButton>& t) {
    using B = UISettingsButton;
    t.Name("Fernix.UI.UISettingsButton").Base<Platform::Behaviour>();
    t.Field("icon", &B::icon).Field("settingsDialog", &B::settingsDialog);
    t.Field("settingsContent", &B::settingsContent).Field("creditsContent", &B::creditsContent);
    t.Field("titleKey", &B::titleKey).Field("backKey", &B::backKey);
    t.Field("redeemCodeContent", &B::redeemCodeContent);
}

// The column is still being made while its template wakes; its ready event comes once it stands.
void UISettingsButton::Awake() {
    UIBottomRightButtonsWidget::OnReady().Add(LiveHandler<&UISettingsButton::AddButton>(this));
}

void UISettingsButton::AddButton(UIBottomRightButtonsWidget* column) {
    if (column) column->AddButton(LiveHandler<&UISettingsButton::OpenSettings>(this), icon.Get());
}

UIModalWidget* UISettingsButton::OpenSettings() {
    // Works on a copy, so that the title, content and options added below do not pile up on the
    // authored dialog from one opening to the next.
    UIModalWidget* dialog = settingsDialog ? Asset::Copy(*settingsDialog) : UIModalWidget::New();
    if (!dialog) return nullptr;
    dialog->title = titleKey;
    if (settingsContent) dialog->AddContent(Asset::Copy(*settingsContent), nullptr);
    // Bound to the dialog just made, so the back option closes this one.
    dialog->AddOption(UIModalBackOption::New(backKey, LiveHandler<&UIModalWidget::Close>(dialog)), false);
    // The same condition that OpenRedeemCode checks, so the option is offered only when there is
    // content to open.
    if (redeemCodeContent) {
        const Localization::LocalizationKey redeem("settings_redeemcode");
        dialog->AddOption(ModalOption::New(redeem, LiveHandler<&UISettingsButton::OpenRedeemCode>(this)), false);
    }
    dialog->Activate();
    dialog->Hide(false, nullptr, true);
    AddCredits(*dialog);
    return dialog;
}

UIModalWidget* UISettingsButton::OpenRedeemCode() {
    // The content is checked before a dialog is made, so none is created just to be thrown away.
    UIModalWidget* dialog = redeemCodeContent ? UIModalWidget::New() : nullptr;
    if (!dialog) return nullptr;
    dialog->title = Localization::LocalizationKey("settings_redeemcode");
    dialog->AddContent(Asset::Copy(*redeemCodeContent), nullptr);
    dialog->AddOption(UIModalBackOption::New(backKey, LiveHandler<&UIModalWidget::Close>(dialog)), false);
    dialog->Activate();
    dialog->Hide(false, nullptr, true);
    return dialog;
}

void UISettingsButton::AddCredits(UIModalWidget& dialog) const {
    const UIModalContent* settings = dialog.modalContent.Get();
    // Credits are an extra: if the asset, the dialog's content or that content's instance is
    // missing, the dialog simply stays without them.
    if (!creditsContent || !settings || !settings->instance) return;
    auto* credits = Asset::Copy(*creditsContent);
    // The credits do not go through AddContent, so they are told their dialog here, before they
    // are instantiated.
    credits->SetModalParent(&dialog);
    credits->Instantiate(&settings->instance->GetTransform());
    if (!credits->instance) return;
    credits->instance->GetTransform().SetAsLastSibling();
    // Settled only once the credits are in place as the last child, so that the layout takes them
    // into account.
    Internal::SettleLayout(settings->instance->GetTransform(), dialog.instance->GetTransform());
}

} // namespace Fernix::UI
