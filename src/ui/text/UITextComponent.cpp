/*
 * Awake finds the styled text once, and Update writes the function's result into it.
 */
#include "ui/text/UITextComponent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/StyledText.h"

namespace Fernix::UI::Internal {

void UITextComponent::Describe(Platform::TypeBuilder<UITextComponent>& t) {
    t.Name("Fernix.UI.Internal.UITextComponent").Base<Behaviour>();
}

void UITextComponent::Awake() {
    tmpText = GetComponent<Platform::StyledText>();
}

void UITextComponent::Update() {
    // Until a subclass has set the function, the text keeps its content.
    if (stringCallback && tmpText) tmpText->SetText(stringCallback());
}

} // namespace Fernix::UI::Internal
