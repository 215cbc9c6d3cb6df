/*
 * Turns the first touch's start and end positions into swipe events, polled through the game
 * manager's update event. Ready subscribes CheckForSwipe and DestroyNow unsubscribes it. The swipe
 * event itself lives in the context's state, so listeners need no component instance.
 */
#include "input/InputManager.h"

#include "core/application/GameManager.h"
#include "input/SwipeClassifier.h"
#include "platform/context/Context.h"
#include "platform/input/Input.h"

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
    // Names the same object and method as Ready does, so that the update event stops calling this
    // component once it is destroyed.
    Core::GameManager::UpdateEvent().Remove({this, &InputManager::CheckForSwipe});
    Component::DestroyNow();
}

// Only the first touch counts; a cancelled touch raises nothing.
void InputManager::CheckForSwipe() {
    using Platform::TouchPhase;
    if (Platform::Input::TouchCount() == 0) return;
    const Platform::Touch touch = Platform::Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) firstPressPos = touch.position;
    if (touch.phase != TouchPhase::Ended) return;
    secondPressPos = touch.position;
    // Only the direction goes on: a move from (0, 0) to (30, 40) becomes (0.6, 0.8), which is too
    // diagonal to count for any dead point.
    currentSwipe = (secondPressPos - firstPressPos).Normalized();
    for (const SwipeDirection direction : ClassifySwipe(currentSwipe, deadPoint))
        OnSwipe().Raise(direction);
}

} // namespace Fernix::Input
