/*
 * Turns the host's calls into queued InputEvents and adds the mirrored ones, finger to mouse and
 * mouse to finger. Two fields of the shared state remember a mirrored press: mouseFinger and
 * mouseTouchActive. They are set on the press and cleared on the release, so each mirrored press
 * gets its matching end. Mirrored events are queued directly, not through the public methods, so
 * they are not mirrored back.
 */
#include "platform/input/InputFeed.h"

#include "platform/input/InputState.h"

namespace Fernix::Platform {

namespace {

using Kind = InputEvent::Kind;

// The finger the primary mouse button plays.
constexpr int kMouseFingerId = 0;
constexpr int kPrimaryButton = 0;

} // namespace

void InputFeed::PointerDown(int fingerId, Vector2 position) {
    InputState& state = TheInputState();
    state.Enqueue({Kind::TouchDown, fingerId, position});
    // Only one finger at a time plays the mouse. If finger 1 holds that role, finger 2 queues
    // touches only, and does not inherit the role when finger 1 lifts.
    if (state.touchSimulatesMouse && !state.mouseFinger) {
        state.mouseFinger = fingerId;
        state.Enqueue({Kind::ButtonDown, kPrimaryButton, position});
    }
}

void InputFeed::PointerMove(int fingerId, Vector2 position) {
    InputState& state = TheInputState();
    state.Enqueue({Kind::TouchMove, fingerId, position});
    if (state.mouseFinger == fingerId) state.Enqueue({Kind::MouseMove, 0, position});
}

void InputFeed::PointerUp(int fingerId, Vector2 position) {
    InputState& state = TheInputState();
    state.Enqueue({Kind::TouchUp, fingerId, position});
    // Tests the remembered finger, not the setting: the button comes up even if simulation was
    // switched off during the press. An empty mouseFinger equals no id.
    if (state.mouseFinger == fingerId) {
        state.mouseFinger.reset();
        state.Enqueue({Kind::ButtonUp, kPrimaryButton, position});
    }
}

void InputFeed::PointerCancel(int fingerId) {
    InputState& state = TheInputState();
    state.Enqueue({Kind::TouchCancel, fingerId, std::nullopt});
    if (state.mouseFinger == fingerId) {
        state.mouseFinger.reset();
        // The button side has no cancel here, so the game sees an ordinary release, without a
        // position.
        state.Enqueue({Kind::ButtonUp, kPrimaryButton, std::nullopt});
    }
}

void InputFeed::MouseDown(int button, Vector2 position) {
    InputState& state = TheInputState();
    // The button is checked before anything is queued or remembered, so a bad number leaves the
    // state as it was.
    state.Enqueue({Kind::ButtonDown, CheckedMouseButton(button), position});
    if (button == kPrimaryButton && state.mouseSimulatesTouch && !state.mouseTouchActive) {
        state.mouseTouchActive = true;
        state.Enqueue({Kind::TouchDown, kMouseFingerId, position});
    }
}

void InputFeed::MouseMove(Vector2 position) {
    InputState& state = TheInputState();
    state.Enqueue({Kind::MouseMove, 0, position});
    if (state.mouseTouchActive) state.Enqueue({Kind::TouchMove, kMouseFingerId, position});
}

void InputFeed::MouseUp(int button, Vector2 position) {
    InputState& state = TheInputState();
    state.Enqueue({Kind::ButtonUp, CheckedMouseButton(button), position});
    if (button == kPrimaryButton && state.mouseTouchActive) {
        state.mouseTouchActive = false;
        state.Enqueue({Kind::TouchUp, kMouseFingerId, position});
    }
}

void InputFeed::KeyDown(KeyCode key) {
    // The key code travels in the same integer that holds the finger or button in other events.
    TheInputState().Enqueue({Kind::KeyDown, static_cast<int>(key), std::nullopt});
}
void InputFeed::KeyUp(KeyCode key) {
    TheInputState().Enqueue({Kind::KeyUp, static_cast<int>(key), std::nullopt});
}
void InputFeed::TypeText(std::string_view text) {
    // Text gathers in a string apart from the event queue, so its order relative to key events is
    // not kept.
    TheInputState().typedQueue += text;
}

int InputFeed::AddFrameSource(std::function<void()> source) {
    InputState& state = TheInputState();
    state.frameSources.emplace_back(state.nextSourceId, std::move(source));
    // Ids count up and are not handed out again after a removal.
    return state.nextSourceId++;
}

void InputFeed::RemoveFrameSource(int id) {
    std::erase_if(TheInputState().frameSources, [id](const auto& entry) { return entry.first == id; });
}

} // namespace Fernix::Platform
