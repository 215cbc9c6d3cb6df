#pragma once
// Knows the skatepark in use, and puts the park-management button into the bottom-right column of
// the HUD, which opens the park screen.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Sprite.h"
#include "skatepark/park/SkateparkUI.h"
#include "skatepark/unlockables/SkateparkUnlockable.h"

namespace Skatepark {

class SkateparkManager : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(SkateparkManager)
public:
    Fernix::Platform::Ref<SkateparkUnlockable> currentSkatepark;
    Fernix::Platform::Ref<UI::SkateparkUI> skateparkUI;
    Fernix::Platform::Ref<Fernix::Platform::Sprite> managementIcon;

    // Keeps the park when its class is exactly SkateparkUnlockable; boards and the rest pass by.
    void SetCurrentSkatepark(Fernix::Unlockables::Unlockable* park);
    // Opens a copy of the park screen on the tab of the park in use.
    void DisplayUI();

    static void Describe(Fernix::Platform::TypeBuilder<SkateparkManager>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddButton();
};

} // namespace Skatepark
