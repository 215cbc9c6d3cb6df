/*
 * Builds buttons in code and remembers them. AddButtonToList makes a child object, gives it a
 * background image and a button component, hooks up the callback and appends the button to the
 * list.
 */
#include "ui/hud/UIButtonList.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

#include <string>

namespace Fernix::UI::Internal {

void UIButtonList::Describe(Platform::TypeBuilder<UIButtonList>& t) {
    t.Name("Fernix.UI.Internal.UIButtonList").Base<Behaviour>();
}

Platform::Button* UIButtonList::AddButtonToList(Platform::Sprite* /*buttonImage*/,
                                                Callback<> buttonCallback) {
    // The size is read before the new button is appended, so the first is named [0] and the third
    // [2].
    auto* object = Platform::GameObject::Create("UIButtonListButton [" + std::to_string(buttons.size()) + "]",
                                                Platform::TypeOf<Platform::RectTransform>());
    // Passing false keeps the local placement instead of the world position when the parent
    // changes.
    object->GetTransform().SetParent(&GetTransform(), false);
    object->GetTransform().SetLocalScale(Platform::Vector3::one);
    auto* image = object->AddComponent<Platform::Image>();
    if (const ApplicationUIData* defaults = UIManager::Defaults())
        image->SetSprite(defaults->buttonBackground.Get());
    auto* button = object->AddComponent<Platform::Button>();
    // An empty callback is accepted: the check at click time makes such a click do nothing.
    button->onClick.Add([buttonCallback] {
        if (buttonCallback) buttonCallback();
    });
    buttons.emplace_back(button);
    return button;
}

} // namespace Fernix::UI::Internal
