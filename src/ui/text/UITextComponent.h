#pragma once
// A text that refreshes itself from a function every frame: the styled text on the same object
// takes stringCallback's result. (The platform has one text kind, so there is no second, basic
// text to feed.)

#include "core/events/Callback.h"
#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"

namespace Fernix::Platform {
class StyledText;
}

namespace Fernix::UI::Internal {

class UITextComponent : public Platform::Behaviour {
    FERNIX_REFLECTED(UITextComponent)
public:
    StringCallback stringCallback;
    Platform::Ref<Platform::StyledText> tmpText;

    static void Describe(Platform::TypeBuilder<UITextComponent>& t);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Fernix::UI::Internal
