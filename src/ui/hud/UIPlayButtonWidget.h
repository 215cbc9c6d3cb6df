#pragma once
// The full-screen tap area that starts a game: its click event is raised when the primary pointer
// goes down outside every UI element while the game is stopped or has succeeded. Content binds the
// event to GameplayObject.CallStartGame. The area itself must not be a raycast target.

#include "platform/math/Vector2.h"
#include "platform/ui/UiRaycaster.h"
#include "ui/events/PersistentEvent.h"
#include "ui/widgets/UIWidget.h"

#include <vector>

namespace Fernix::UI {

class UIPlayButtonWidget : public UIWidget {
    FERNIX_REFLECTED(UIPlayButtonWidget)
public:
    Events::PersistentEvent clickEvent;

    using UIWidget::Activate;
    // Also follows the game manager's frames from now on.
    UIWidget& Activate(Platform::Transform* parent) override;

    // Whether the pointer is over an object on the "UI" layer.
    static bool IsPointerOverUIElement();
    static bool IsPointerOverUIElement(const std::vector<Platform::RaycastResult>& eventSystemRaycastResults);
    // Every UI element under the pointer, top-most first.
    static std::vector<Platform::RaycastResult> GetEventSystemRaycastResults();

    static void Describe(Platform::TypeBuilder<UIPlayButtonWidget>& t);

private:
    void Update();
};

} // namespace Fernix::UI
