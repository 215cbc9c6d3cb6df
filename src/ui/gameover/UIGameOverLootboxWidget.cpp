/*
 * Shows the number of collected lootboxes as "+N" and, two seconds later, punches the box, all set
 * up in one pass when the widget is instantiated.
 */
#include "ui/gameover/UIGameOverLootboxWidget.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/gameover/GameOverEffects.h"
#include "ui/text/UIText.h"

#include <fmt/format.h>

namespace Fernix::UI {

namespace {
constexpr float kStartSeconds = 2.0f;
constexpr float kPunch = 1.0f;
constexpr float kPunchSeconds = 0.7f;
} // namespace

void UIGameOverLootboxWidget::Describe(Platform::TypeBuilder<UIGameOverLootboxWidget>& t) {
    t.Name("Fernix.UI.UIGameOverLootboxWidget").Base<UIModalContent>();
    t.Field("amountText", &UIGameOverLootboxWidget::amountText);
    t.Field("boxTransform", &UIGameOverLootboxWidget::boxTransform);
}

UIWidget& UIGameOverLootboxWidget::InstantiateWidget(Platform::Transform* parent) {
    UIModalContent::InstantiateWidget(parent);
    if (!instance) return *this;
    const Core::GameplayObject* gameplay = Core::GameManager::GetGameplayObject();
    const int collected = gameplay ? gameplay->GetAmountOfLootboxesCollected() : 0;
    // A missing gameplay object counts as zero. The clone is only deactivated, not destroyed, so a
    // wrapper stacking it finds it inactive and leaves out its height and spacing.
    if (collected < 1) {
        instance->SetActive(false);
        return *this;
    }
    if (UIText* amount = amountText.Reflect(*instance)) amount->SetText(fmt::format("+{}", collected));
    Platform::RectTransform* box = boxTransform.Reflect(*instance);
    if (!box) return *this;
    Platform::Sequence sequence = Platform::Tweens::NewSequence();
    // Ties the delayed punch to the clone, so it cannot reach for the box after the clone is gone.
    sequence.SetTarget(instance.Get());
    sequence.AppendInterval(kStartSeconds).Append(Internal::PunchScale(*box, kPunch, kPunchSeconds));
    return *this;
}

} // namespace Fernix::UI
