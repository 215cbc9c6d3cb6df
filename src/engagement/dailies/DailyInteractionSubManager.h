#pragma once
// The day's reward dialog: built hidden from copies of the templates, then shown — at once, or,
// while a game is played, through a gift button in the bottom-right column.

#include "platform/objects/Ref.h"

#include <memory>

namespace Fernix::UI {
class UIButtonWidget;
class UIModalWidget;
} // namespace Fernix::UI

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::PlayerInteraction::Dailies {

namespace UI {
class DailyInteractionsModalContent;
}

class DailyInteractionSubManager : public std::enable_shared_from_this<DailyInteractionSubManager> {
public:
    // Either template may be none: the UI settings' default dialog, or no content.
    DailyInteractionSubManager(Fernix::UI::UIModalWidget* modal, UI::DailyInteractionsModalContent* content);

    Platform::Ref<UI::DailyInteractionsModalContent> modalContent;
    Platform::Ref<Fernix::UI::UIModalWidget> modalWidget;

    void SetupModal();
    // Shows the dialog, or offers the gift button while a game is played. Made with make_shared.
    void Open();
    // Open after half a second of real time.
    void OpenModal();
    // The content claims by itself.
    void Claim(Unlockables::Unlockable*) {}
    Fernix::UI::UIButtonWidget* GiftButton() const { return m_giftButton.Get(); }

private:
    void ShowModal();
    // The button goes with its press; a dialog destroyed by then is not shown.
    void PressGiftButton();

    Platform::Ref<Fernix::UI::UIButtonWidget> m_giftButton;
};

} // namespace Fernix::PlayerInteraction::Dailies
