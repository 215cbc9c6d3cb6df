/*
 * Answers the game's input queries straight from the shared InputState and keeps nothing of its
 * own. Buttons and keys are read as switches with held, down and up flags, through one lookup
 * helper each. The two simulation setters only store flags, which InputFeed consults when a press
 * arrives.
 */
#include "platform/input/Input.h"

#include "platform/input/InputState.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

const InputSwitch& Button(int button) {
    return TheInputState().mouseButtons[CheckedMouseButton(button)];
}

// Returns a copy, as a key without an entry has no switch to refer to. The lookup uses find, so
// asking about a key adds no entry.
InputSwitch Key(KeyCode key) {
    const auto& keys = TheInputState().keys;
    const auto found = keys.find(key);
    return found == keys.end() ? InputSwitch{} : found->second;
}

} // namespace

int Input::TouchCount() {
    return static_cast<int>(TheInputState().touches.size());
}

// The index is a place in this frame's list, not a finger id.
Touch Input::GetTouch(int index) {
    const auto& touches = TheInputState().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range(
            fmt::format("touch {} does not exist ({} touches this frame)", index, touches.size()));
    return touches[index].touch;
}

bool Input::GetMouseButton(int button) {
    return Button(button).held;
}
bool Input::GetMouseButtonDown(int button) {
    return Button(button).down;
}
bool Input::GetMouseButtonUp(int button) {
    return Button(button).up;
}
Vector2 Input::MousePosition() {
    return TheInputState().mousePosition;
}

bool Input::GetKey(KeyCode key) {
    return Key(key).held;
}
bool Input::GetKeyDown(KeyCode key) {
    return Key(key).down;
}
bool Input::GetKeyUp(KeyCode key) {
    return Key(key).up;
}

// Refers to the state's own string; copy it to keep the text beyond this frame.
const std::string& Input::InputString() {
    return TheInputState().typed;
}

bool Input::AnyKeyDown() {
    const InputState& state = TheInputState();
    return std::ranges::any_of(state.keys, [](const auto& entry) { return entry.second.down; }) ||
           std::ranges::any_of(state.mouseButtons, &InputSwitch::down);
}

bool Input::MouseSimulatesTouch() {
    return TheInputState().mouseSimulatesTouch;
}
// Switching this off does not cut short a touch the mouse already plays: InputFeed still moves and
// ends it.
void Input::SetMouseSimulatesTouch(bool enabled) {
    TheInputState().mouseSimulatesTouch = enabled;
}
bool Input::TouchSimulatesMouse() {
    return TheInputState().touchSimulatesMouse;
}
void Input::SetTouchSimulatesMouse(bool enabled) {
    TheInputState().touchSimulatesMouse = enabled;
}

} // namespace Fernix::Platform
