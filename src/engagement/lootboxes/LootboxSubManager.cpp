/*
 * Keeps the count of unopened lootboxes in the player's interaction data and leads from the button
 * to the wheel dialog. The static functions work on that shared record, so they need no instance,
 * and the button learns of a change by reading the count again at the next update. Opening the
 * dialog leaves the count alone; a box is taken off only by a call to OpenLootBox. The constructor
 * hooks the object to two events and the destructor unhooks it.
 */
#include "engagement/lootboxes/LootboxSubManager.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "engagement/PlayerInteractionManager.h"
#include "engagement/lootboxes/LootboxModalContent.h"
#include "localization/LocalizationKey.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Sprite.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/internal/LiveHandler.h"
#include "ui/layout/SettleLayout.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/modal/options/UIModalBackOption.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/widgets/UIManager.h"

#include <algorithm>

namespace Fernix::PlayerInteraction::Lootboxes {

using Platform::Asset;
using Platform::Ref;

namespace {

// Looked up afresh on each call and not owned by the caller. Null when there is no manager or it
// has no data; the callers then count 0 lootboxes and drop changes.
PlayerInteractionData* Record() {
    PlayerInteractionManager* manager = PlayerInteractionManager::Instance();
    return manager ? manager->Data().get() : nullptr;
}

std::string Localized(const char* key) {
    return Localization::LocalizationKey(key).ToString();
}

} // namespace

LootboxSubManager::LootboxSubManager(UI::UIModalWidget* modalWidget, LootboxModalContent* lootboxModalContent)
    : modal(modalWidget), modalContent(lootboxModalContent) {
    // Kept as members so that the destructor can remove the same delegates that were added here.
    m_columnReady = Platform::Delegate<void(UI::UIBottomRightButtonsWidget*)>(this, &LootboxSubManager::AddButton);
    // The column may exist before this object or appear later; in the second case the ready event
    // adds the button.
    if (UI::UIBottomRightButtonsWidget* column = UI::UIBottomRightButtonsWidget::instance())
        AddButton(column);
    else
        UI::UIBottomRightButtonsWidget::OnReady().Add(m_columnReady);
    m_update = Platform::Delegate<void()>(this, &LootboxSubManager::Update);
    Core::GameManager::UpdateEvent().Add(m_update);
    if (Platform::DebugConsole* console = Platform::DebugConsoles::Instance())
        console->AddAction("Add lootbox", &LootboxSubManager::AddLootbox);
}

LootboxSubManager::~LootboxSubManager() {
    // Both delegates point at this object, so an event that still held one would call into a
    // destroyed manager.
    Core::GameManager::UpdateEvent().Remove(m_update);
    UI::UIBottomRightButtonsWidget::OnReady().Remove(m_columnReady);
}

void LootboxSubManager::AddButton(UI::UIBottomRightButtonsWidget* column) {
    // A column that reports ready again gets no second button while the first is still referenced.
    if (!column || buttonWidget) return;
    const PlayerInteractionManager* manager = PlayerInteractionManager::Instance();
    buttonWidget = column->AddButton([this] { OpenModal(); }, manager ? manager->lootboxIcon.Get() : nullptr);
    // Sets the visibility at once, so that a player with no lootboxes does not see the button
    // until the next update.
    Update();
}

void LootboxSubManager::Update() {
    if (buttonWidget && buttonWidget->instance) buttonWidget->instance->SetActive(CheckLootBoxAvailible());
}

bool LootboxSubManager::CheckLootBoxAvailible() {
    return GetLootboxCount() > 0;
}

void LootboxSubManager::OpenLootBox() {
    // From 1 the count goes to 0; from 0 it would be -1, which max lifts back to 0.
    if (PlayerInteractionData* data = Record()) data->lootboxCount = std::max(data->lootboxCount - 1, 0);
}

void LootboxSubManager::AddLootbox() {
    PlayerInteractionData* data = Record();
    if (!data) return;
    ++data->lootboxCount;
    // The box is already stored by now; outside a running game only the count for that game is
    // skipped.
    Core::GameplayObject* gameplay = Core::GameManager::GetGameplayObject();
    if (gameplay && Core::GameplayObject::IsPlaying()) gameplay->CountLootboxesCollected(1);
}

std::int32_t LootboxSubManager::GetLootboxCount() {
    const PlayerInteractionData* data = Record();
    return data ? data->lootboxCount : 0;
}

UI::UIModalWidget* LootboxSubManager::OpenModal() {
    // The templates themselves stay untouched, so each opening starts from their authored state.
    // Without a dialog template a plain new dialog is used.
    UI::UIModalWidget* dialog = modal ? Asset::Copy(*modal) : UI::UIModalWidget::New();
    if (!dialog) return nullptr;
    LootboxModalContent* content = modalContent ? Asset::Copy(*modalContent) : nullptr;
    if (content) dialog->AddContent(content, nullptr);
    dialog->Activate();
    const UI::ApplicationUIData* ui = UI::UIManager::Defaults();
    // The option's callback can outlive this call, so it holds a Ref and tests it at the moment of
    // the click. With no content template the dialog still opens, but this option does nothing.
    const Ref<LootboxModalContent> wheel(content);
    auto* open = ModalOption::New(Localized("lootbox_open"),
                                  [wheel] {
                                      if (wheel) wheel->PlayAnimation();
                                  },
                                  ui ? ui->greenColor : Platform::Color::green);
    dialog->AddOption(open, false);
    dialog->AddOption(UI::UIModalBackOption::New(Localized("back_button"),
                                                 UI::Internal::LiveHandler<&UI::UIModalWidget::Close>(dialog)),
                      true);
    // Has to follow the creation of the option, which the wheel switches off when there is nothing
    // to win.
    if (content) content->SetOpenOption(open);
    dialog->Hide(false, nullptr, true);
    // Runs last, when the content and both options are in place, and needs the instances of both
    // the content and the dialog.
    if (content && content->instance && dialog->instance)
        UI::Internal::SettleLayout(content->instance->GetTransform(), dialog->instance->GetTransform());
    return dialog;
}

} // namespace Fernix::PlayerInteraction::Lootboxes
