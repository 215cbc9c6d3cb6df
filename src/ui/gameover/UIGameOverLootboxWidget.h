#pragma once
// The lootboxes a game collected; hidden when it collected none.

#include "core/utilities/PrefabComponent.h"
#include "ui/modal/UIModalContent.h"

namespace Fernix::UI {

class UIText;

class UIGameOverLootboxWidget : public UIModalContent {
    FERNIX_REFLECTED(UIGameOverLootboxWidget)
public:
    PrefabComponent<UIText> amountText;
    PrefabComponent<Platform::RectTransform> boxTransform;

    UIWidget& InstantiateWidget(Platform::Transform* parent) override;

    static void Describe(Platform::TypeBuilder<UIGameOverLootboxWidget>& t);
};

} // namespace Fernix::UI
