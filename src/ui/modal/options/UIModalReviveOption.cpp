/*
 * Fills in the label and the click handler of the revive option before the base class builds the
 * widget, and makes sure its button can be clicked afterwards.
 */
#include "ui/modal/options/UIModalReviveOption.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/ui/Button.h"

using namespace Fernix;

namespace {

void Revive() {
    // With no gameplay object around, a click does nothing.
    if (Core::GameplayObject* gameplay = Core::GameManager::GetGameplayObject())
        gameplay->CallRetry(Core::GameplayObject::GameState::Playing, 0.0f);
}

} // namespace

void UIModalReviveOption::Describe(Platform::TypeBuilder<UIModalReviveOption>& t) {
    t.Name("UIModalReviveOption").Base<UIModalAdOption>();
    t.Field("buttonText", &UIModalReviveOption::buttonText);
}

UI::UIWidget& UIModalReviveOption::InstantiateWidget(Platform::Transform* parent) {
    description = buttonText;
    callback = &Revive;
    UIModalAdOption::InstantiateWidget(parent);
    // Comes after the base call, because the button is looked up on the built widget.
    if (Platform::Button* button = GetButton()) button->SetInteractable(true);
    return *this;
}
