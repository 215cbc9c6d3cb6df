/*
 * Reads the first touch on each game update and passes a finished swipe on as OnSwipe events. The
 * event belongs to the current platform context, not to a component, so listeners need no
 * InputManager to subscribe.
 */
#include "input/InputManager.h"

#include "core/application/GameManager.h"
#include "input/FirstTouchSwipe.h"
#include "platform/context/Context.h"

namespace Fernix::Input {

namespace {

struct InputManagerState {
    Events::SwipeEvent onSwipe;
};

} // namespace

void InputManager::Describe(Platform::TypeBuilder<InputManager>& t) {
    t.Name("Fernix.Input.InputManager").Base<Core::Component<>>();
    t.Field("deadPoint", &InputManager::deadPoint);
    t.Field("lastswipe", &InputManager::lastswipe);
    t.Field("swipeTimeOut", &InputManager::swipeTimeOut);
}

Events::SwipeEvent& InputManager::OnSwipe() {
    return Platform::Context::Current().State<InputManagerState>().onSwipe;
}

void InputManager::Ready() {
    Core::GameManager::UpdateEvent().Add({this, &InputManager::CheckForSwipe});
}

void InputManager::DestroyNow() {
    // Removal works by an equal delegate, so it must name the same object and method as Ready
    // does.
    Core::GameManager::UpdateEvent().Remove({this, &InputManager::CheckForSwipe});
    Component::DestroyNow();
}

void InputManager::CheckForSwipe() {
    // The touch is read once per update; each direction found raises its own event, in the
    // classifier's order.
    for (const SwipeDirection direction :
         ReadFirstTouchSwipe(firstPressPos, secondPressPos, currentSwipe, deadPoint))
        OnSwipe().Raise(direction);
}

} // namespace Fernix::Input
