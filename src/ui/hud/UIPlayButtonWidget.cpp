/*
 * Polls for input on the game manager's update event and turns a press into clickEvent. Activate
 * subscribes Update, which first asks whether the game's state permits a start, then whether a
 * pointer or key went down, and for a pointer also what lies under it. No press is stored: one
 * made while the state refuses a start is dropped, not kept for later.
 */
#include "ui/hud/UIPlayButtonWidget.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "platform/input/Input.h"
#include "platform/scene/Layers.h"
#include "platform/ui/EventSystem.h"
#include "ui/internal/LiveHandler.h"
#include "ui/modal/UIModalWidget.h"

#include <algorithm>

namespace Fernix::UI {

using GameState = Core::GameplayObject::GameState;

namespace {

// Where the primary pointer is: the first touch, else the mouse.
Platform::Vector2 PointerPosition() {
    return Platform::Input::TouchCount() > 0 ? Platform::Input::GetTouch(0).position
                                             : Platform::Input::MousePosition();
}

bool PointerWentDown() {
    return Platform::Input::GetMouseButtonDown(0) ||
           (Platform::Input::TouchCount() > 0 &&
            Platform::Input::GetTouch(0).phase == Platform::TouchPhase::Began);
}

// Where there is a keyboard, Space and Return start a game as a tap does, unless a dialog is open
// (a tap would land on it; the keys may be typing into it).
bool StartKeyWentDown() {
    return (Platform::Input::GetKeyDown(Platform::KeyCode::Space) ||
            Platform::Input::GetKeyDown(Platform::KeyCode::Return)) &&
           UIModalWidget::GetActiveModals().empty();
}

bool GameAllowsStart() {
    const Core::GameplayObject* game = Core::GameManager::GetGameplayObject();
    // Without a gameplay object there is nothing to start, so presses are ignored.
    if (!game) return false;
    const GameState state = game->GetGameState();
    // GameOver is not accepted here, so a tap or key cannot restart a lost game.
    return state == GameState::Stopped || state == GameState::Succeeded;
}

} // namespace

void UIPlayButtonWidget::Describe(Platform::TypeBuilder<UIPlayButtonWidget>& t) {
    t.Name("Fernix.UI.UIPlayButtonWidget").Base<UIWidget>();
    t.Field("clickEvent", &UIPlayButtonWidget::clickEvent);
}

UIWidget& UIPlayButtonWidget::Activate(Platform::Transform* parent) {
    const auto update = Internal::LiveHandler<&UIPlayButtonWidget::Update>(this);
    // Removing first keeps one subscription however often the widget is activated. It works
    // because two live handlers of the same method and object are equal; a second subscription
    // could raise clickEvent twice for one press.
    Core::GameManager::UpdateEvent().Remove(update);
    Core::GameManager::UpdateEvent().Add(update);
    return UIWidget::Activate(parent);
}

void UIPlayButtonWidget::Update() {
    if (!GameAllowsStart()) return;
    // The raycast runs only when a pointer went down, and keys skip it.
    if ((PointerWentDown() && !IsPointerOverUIElement()) || StartKeyWentDown()) clickEvent.Invoke();
}

std::vector<Platform::RaycastResult> UIPlayButtonWidget::GetEventSystemRaycastResults() {
    return Platform::EventSystem::RaycastAll(PointerPosition());
}

bool UIPlayButtonWidget::IsPointerOverUIElement() {
    return IsPointerOverUIElement(GetEventSystemRaycastResults());
}

bool UIPlayButtonWidget::IsPointerOverUIElement(
    const std::vector<Platform::RaycastResult>& eventSystemRaycastResults) {
    const int uiLayer = Platform::Layers::NameToLayer("UI");
    // One hit on the UI layer at any depth is enough; an empty list gives false.
    return std::any_of(eventSystemRaycastResults.begin(), eventSystemRaycastResults.end(),
                       [uiLayer](const Platform::RaycastResult& hit) { return hit.layer == uiLayer; });
}

} // namespace Fernix::UI
