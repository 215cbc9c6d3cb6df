/*
 * Prepares the daily reward dialog once, in the constructor, and later decides how the player gets
 * to see it. OpenModal waits and then calls Open, which either shows the dialog directly or puts a
 * gift button on screen whose press shows it. The button reference doubles as the mark that an
 * offer is pending. Delayed and button callbacks hold weak pointers, so they do nothing once the
 * manager is gone.
 */
#include "engagement/dailies/DailyInteractionSubManager.h"

#include "core/gameplay/GameplayObject.h"
#include "engagement/dailies/DailyInteractionsModalContent.h"
#include "localization/LocalizationKey.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/layout/SettleLayout.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::PlayerInteraction::Dailies {

using Platform::Asset;

namespace {

constexpr float kOpeningDelay = 0.5f;

} // namespace

// The title and content are set on copies, which leaves the templates passed in unchanged for the
// next manager.
DailyInteractionSubManager::DailyInteractionSubManager(Fernix::UI::UIModalWidget* modal,
                                                       UI::DailyInteractionsModalContent* content)
    : modalContent(content ? Asset::Copy(*content) : nullptr),
      modalWidget(modal ? Asset::Copy(*modal) : Fernix::UI::UIModalWidget::New()) {
    SetupModal();
}

void DailyInteractionSubManager::SetupModal() {
    if (!modalWidget) return;
    modalWidget->title = Localization::LocalizationKey("dailies_title").ToString();
    // Placed before the dialog is made, so it is laid out with it rather than grown in later.
    if (modalContent) modalWidget->AddContent(modalContent.Get(), nullptr);
    modalWidget->Activate();
}

void DailyInteractionSubManager::OpenModal() {
    Platform::Tweens::DelayedCall(kOpeningDelay, [self = weak_from_this()] {
        if (const auto live = self.lock()) live->Open();
    });
}

void DailyInteractionSubManager::Open() {
    // A waiting gift button already stands for the dialog; without this test a second call would
    // add another button.
    if (m_giftButton) return;
    Fernix::UI::UIBottomRightButtonsWidget* column = Fernix::UI::UIBottomRightButtonsWidget::instance();
    // With no column to hold a button, the dialog is shown directly even during a game, so the
    // reward stays reachable.
    if (!Core::GameplayObject::IsPlaying() || !column) {
        ShowModal();
        return;
    }
    const Fernix::UI::ApplicationUIData* ui = Fernix::UI::UIManager::Defaults();
    m_giftButton = column->AddButton(
        [self = weak_from_this()] {
            if (const auto live = self.lock()) live->PressGiftButton();
        },
        ui ? ui->giftIcon.Get() : nullptr);
}

void DailyInteractionSubManager::ShowModal() {
    if (!modalWidget) return;
    // Passing false as the first argument brings the dialog into view. The layout is settled
    // afterwards, and just when both the content and the dialog have live instances.
    modalWidget->Hide(false, nullptr, true);
    if (modalContent && modalContent->instance && modalWidget->instance)
        Fernix::UI::Internal::SettleLayout(modalContent->instance->GetTransform(), modalWidget->instance->GetTransform());
}

void DailyInteractionSubManager::PressGiftButton() {
    if (m_giftButton) m_giftButton->Destroy();
    // Clearing the reference lets a later Open offer a new button.
    m_giftButton = nullptr;
    ShowModal();
}

} // namespace Fernix::PlayerInteraction::Dailies
