#pragma once
// The settings entry of the bottom-right column. It sits on the column's template and, once the
// column is ready, adds a button there that opens the settings dialog: a copy of settingsDialog (the
// UI settings' default dialog when none is named) titled titleKey, holding a copy of settingsContent
// with a copy of creditsContent below the sliders, and a back option labelled backKey that closes it;
// with a redeemCodeContent, a "Redeem code" option opens a dialog of its own holding a copy of it.

#include "localization/LocalizationKey.h"
#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"

namespace Fernix::Platform {
class Sprite;
}

class UISettingsContent;

namespace Fernix::UI {

class SettingsCreditsModelContent;
class UIBottomRightButtonsWidget;
class UIModalContent;
class UIModalWidget;

class UISettingsButton : public Platform::Behaviour {
    FERNIX_REFLECTED(UISettingsButton)
public:
    Platform::Ref<Platform::Sprite> icon;
    Platform::Ref<UIModalWidget> settingsDialog;
    Platform::Ref<UISettingsContent> settingsContent;
    Platform::Ref<SettingsCreditsModelContent> creditsContent;
    Localization::LocalizationKey titleKey;
    Localization::LocalizationKey backKey;
    Platform::Ref<UIModalContent> redeemCodeContent;

    // Opens a new settings dialog, shown at once; none when there is no dialog to copy.
    UIModalWidget* OpenSettings();
    // The redeem-code dialog; none without a redeemCodeContent or a dialog to copy.
    UIModalWidget* OpenRedeemCode();

    static void Describe(Platform::TypeBuilder<UISettingsButton>& t);

protected:
    void Awake() override;

private:
    void AddButton(UIBottomRightButtonsWidget* column);
    // The credits go inside the settings content's clone, so they leave with it.
    void AddCredits(UIModalWidget& dialog) const;
};

} // namespace Fernix::UI
