#pragma once
// The game-over title: one text for a succeeded game, another for a failed one.

#include "core/utilities/PrefabComponent.h"
#include "localization/LocalizationKey.h"
#include "ui/modal/UIModalContent.h"

namespace Fernix::UI {

class UIText;

class UIGameOverTitleWidget : public UIModalContent {
    FERNIX_REFLECTED(UIGameOverTitleWidget)
public:
    PrefabComponent<UIText> titleDisplay;
    Localization::LocalizationKey successKey;
    Localization::LocalizationKey failedKey;

    UIWidget& InstantiateWidget(Platform::Transform* parent) override;

    static void Describe(Platform::TypeBuilder<UIGameOverTitleWidget>& t);
};

} // namespace Fernix::UI
