#pragma once
// The settings dialog's content: a sound-effects and a music slider that start at the player's stored
// volumes and, as they move, set the mixer group's volume and store the new value. The user id,
// device id and tutorial button are parts of the template that the content leaves alone.

#include "core/utilities/PrefabComponent.h"
#include "ui/modal/UIModalContent.h"

namespace Fernix::Platform {
class Button;
class Slider;
} // namespace Fernix::Platform

namespace Fernix::UI {
class UIText;
}

class UISettingsContent : public Fernix::UI::UIModalContent {
    FERNIX_REFLECTED(UISettingsContent)
public:
    PrefabComponent<Fernix::UI::UIText> userId;
    PrefabComponent<Fernix::UI::UIText> deviceId;
    PrefabComponent<Fernix::Platform::Slider> sfxSlider;
    PrefabComponent<Fernix::Platform::Slider> musicSlider;
    PrefabComponent<Fernix::Platform::Button> tutorialButton;

    // Clones the content and binds the sliders it finds to the stored volumes.
    UIModalContent& Instantiate(Fernix::Platform::Transform* parentTransform) override;
    using UIModalContent::Activate;
    // Raises std::logic_error.
    Fernix::UI::UIWidget& Activate() override;

    static void Describe(Fernix::Platform::TypeBuilder<UISettingsContent>& t);
};
