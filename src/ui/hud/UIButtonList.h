#pragma once
// A simple list of buttons made in code under this object, each on the settings' button background.

#include "core/events/Callback.h"
#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Fernix::Platform {
class Button;
class Sprite;
} // namespace Fernix::Platform

namespace Fernix::UI::Internal {

class UIButtonList : public Platform::Behaviour {
    FERNIX_REFLECTED(UIButtonList)
public:
    std::vector<Platform::Ref<Platform::Button>> buttons;

    // A new button "UIButtonListButton [n]" whose click runs buttonCallback when it is set.
    // buttonImage is not applied.
    Platform::Button* AddButtonToList(Platform::Sprite* buttonImage, Callback<> buttonCallback);

    static void Describe(Platform::TypeBuilder<UIButtonList>& t);
};

} // namespace Fernix::UI::Internal
