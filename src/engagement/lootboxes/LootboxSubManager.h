#pragma once
// The lootbox button in the bottom-right column, shown exactly while the player holds lootboxes,
// and the dialog it opens: the wheel, "open" to spin it, and back.

#include "platform/events/Delegate.h"
#include "platform/objects/Ref.h"

#include <cstdint>
#include <memory>

namespace Fernix::UI {
class UIBottomRightButtonsWidget;
class UIButtonWidget;
class UIModalWidget;
} // namespace Fernix::UI

namespace Fernix::PlayerInteraction::Lootboxes {

class LootboxModalContent;

class LootboxSubManager {
public:
    LootboxSubManager(UI::UIModalWidget* modalWidget, LootboxModalContent* lootboxModalContent);
    ~LootboxSubManager();
    LootboxSubManager(const LootboxSubManager&) = delete;
    LootboxSubManager& operator=(const LootboxSubManager&) = delete;

    Platform::Ref<UI::UIModalWidget> modal;
    Platform::Ref<LootboxModalContent> modalContent;
    Platform::Ref<UI::UIButtonWidget> buttonWidget;

    // Every frame: the button shows exactly while a lootbox is held.
    void Update();
    static bool CheckLootBoxAvailible();
    // One lootbox fewer, never below 0.
    static void OpenLootBox();
    // The way for any code to grant a lootbox; one collected during a game counts for its end.
    static void AddLootbox();
    static std::int32_t GetLootboxCount();
    // The dialog over fresh copies of the templates; none when there is no dialog to copy.
    UI::UIModalWidget* OpenModal();

private:
    void AddButton(UI::UIBottomRightButtonsWidget* column);

    Platform::Delegate<void()> m_update;
    Platform::Delegate<void(UI::UIBottomRightButtonsWidget*)> m_columnReady;
};

} // namespace Fernix::PlayerInteraction::Lootboxes
