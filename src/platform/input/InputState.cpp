/*
 * Turns queued host events into the touches, mouse buttons, keys and typed text that one frame
 * shows. AdvanceFrame drives it: frame sources run, SettleLastFrame clears the marks of the
 * previous frame, then Apply handles the queued events in order. An event that would hide a change
 * already shown this frame is refused and kept for a later one, so a press and release that arrive
 * together still appear on separate frames. The state belongs to the current Context.
 */
#include "platform/input/InputState.h"

#include "platform/context/Context.h"
#include "platform/input/Screen.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

// Measured from the release of the last tap to the next press.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kTapSlopInches = 0.25f;

// At 160 dpi this is 40 pixels.
float TapSlopPixels() {
    return Screen::Dpi() * kTapSlopInches;
}

bool IsFinished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// False when the switch already changed this frame: the event waits, so each change is seen.
bool SetSwitch(InputSwitch& input, bool held) {
    if (input.down || input.up) return false;
    if (input.held != held) {
        input.held = held;
        (held ? input.down : input.up) = true;
    }
    return true;
}

// Events for the same finger, the mouse or the same key keep their order across frames.
using Target = std::pair<int, int>;

// The first number keeps the groups apart, so finger 1 never blocks key 1. Mouse buttons and moves
// share one target, so a move cannot overtake a click that is still waiting.
Target TargetOf(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
        return {0, event.id};
    case Kind::ButtonDown:
    case Kind::ButtonUp:
    case Kind::MouseMove:
        return {1, 0};
    case Kind::KeyDown:
    case Kind::KeyUp:
        return {2, event.id};

    }
    return {3, 0};
}

} // namespace

InputState& TheInputState() {
    return Context::Current().State<InputState>();
}

int CheckedMouseButton(int button) {
    if (button < 0 || button > 2)
        throw std::out_of_range(
            fmt::format("mouse button {} does not exist (buttons are 0, 1 and 2)", button));
    return button;
}

InputState::InputState() {
    // The hook looks the state up again on each call, so it acts on the context current at that
    // moment.
    PlayerLoop::AddHook(LoopPhase::FrameStart, [] { TheInputState().AdvanceFrame(); });
}

void InputState::AdvanceFrame() {
    const auto sources = frameSources; // a source may remove itself
    // Sources run before the settling step, so text they add to typedQueue is already shown this
    // frame.
    for (const auto& [id, source] : sources)
        source();
    SettleLastFrame();

    const double now = Time::RealtimeSinceStartup();
    std::vector<InputEvent> waiting;
    std::vector<Target> blocked;
    for (const InputEvent& event : std::exchange(queue, {})) {
        const Target target = TargetOf(event);
        // Once one event waits, later ones for its target wait too. Take down, up, down of one
        // finger in a single frame: the up is refused, and without the blocked list Press would
        // swallow the second down because the finger is still held.
        if (std::ranges::find(blocked, target) != blocked.end() || !Apply(event, now)) {
            waiting.push_back(event);
            blocked.push_back(target);
        }
    }
    // This replaces the whole queue, so nothing reached from Apply may enqueue.
    queue = std::move(waiting);
}

void InputState::SettleLastFrame() {
    // Finished touches have had their frame; they must go before the loop below would mark them
    // Stationary.
    std::erase_if(touches, [](const TrackedTouch& tracked) { return IsFinished(tracked.touch.phase); });
    for (TrackedTouch& tracked : touches) {
        tracked.touch.phase = TouchPhase::Stationary;
        tracked.touch.deltaPosition = Vector2::zero;
        tracked.touch.deltaTime = 0.0f;
    }
    for (InputSwitch& button : mouseButtons)
        button.down = button.up = false;
    std::erase_if(keys, [](const auto& entry) { return !entry.second.held; });
    for (auto& [key, input] : keys)
        input.down = input.up = false;
    typed = std::exchange(typedQueue, {});
}

// Returns false only when the event must wait; an event with nothing to change counts as handled.
// TouchDown and MouseMove must carry a position.
bool InputState::Apply(const InputEvent& event, double now) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::TouchDown:
        return Press(event.id, *event.position, now);
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
        return Change(event, now);
    case Kind::ButtonDown:
    case Kind::ButtonUp:
        // The pointer moves only once the switch has accepted the event, so a waiting click does
        // not shift it early.
        if (!SetSwitch(mouseButtons[event.id], event.kind == Kind::ButtonDown)) return false;
        if (event.position) mousePosition = *event.position;
        return true;
    case Kind::MouseMove:
        mousePosition = *event.position;
        return true;
    case Kind::KeyDown:
    case Kind::KeyUp:
        return SetSwitch(keys[static_cast<KeyCode>(event.id)], event.kind == Kind::KeyDown);
    }
    return true;
}

bool InputState::Press(int fingerId, Vector2 position, double now) {
    // A finger already down stays as it is; one lifted this frame may press again next frame.
    if (const TrackedTouch* existing = FindTouch(fingerId)) return !IsFinished(existing->touch.phase);
    // After a single tap released at 10.0 s, a press nearby at 10.2 s gets count 2, but one at
    // 10.4 s starts again at 1. The initial time of minus infinity makes the first press count 1.
    const bool repeatsTap = now - lastTap.time <= kMultiTapSeconds &&
                            Vector2::Distance(position, lastTap.position) <= TapSlopPixels();
    const Touch touch{fingerId,         position, Vector2::zero, 0.0f, repeatsTap ? lastTap.count + 1 : 1,
                      TouchPhase::Began};
    touches.push_back({touch, position, now});
    return true;
}

bool InputState::Change(const InputEvent& event, double now) {
    TrackedTouch* tracked = FindTouch(event.id);
    // An unknown finger's event is dropped; returning false would keep it queued.
    if (!tracked) return true;
    Touch& touch = tracked->touch;
    // The frame that shows a press or a release shows nothing else of that finger.
    if (touch.phase == TouchPhase::Began || IsFinished(touch.phase)) return false;
    // Only the first change in a frame sets deltaTime. A second move has the same now and would
    // reset it to 0.
    if (touch.phase == TouchPhase::Stationary) {
        touch.deltaTime = static_cast<float>(now - tracked->changedAt);
        tracked->changedAt = now;
    }
    if (event.position) {
        // Moves within a frame add up: x going 10, 14, 20 gives a delta of 10.
        touch.deltaPosition += *event.position - touch.position;
        touch.position = *event.position;
    }
    using Kind = InputEvent::Kind;
    touch.phase = event.kind == Kind::TouchMove ? TouchPhase::Moved
                  : event.kind == Kind::TouchUp ? TouchPhase::Ended
                                                : TouchPhase::Canceled;
    // A canceled touch never counts as a tap.
    if (touch.phase == TouchPhase::Ended) RememberTap(*tracked, now);
    return true;
}

// Compares only the start and end points. A touch that ends too far away leaves the earlier tap
// remembered.
void InputState::RememberTap(const TrackedTouch& tracked, double now) {
    if (Vector2::Distance(tracked.touch.position, tracked.startPosition) <= TapSlopPixels())
        lastTap = {now, tracked.touch.position, tracked.touch.tapCount};
}

// The pointer is valid only until touches gains or loses an element.
TrackedTouch* InputState::FindTouch(int fingerId) {
    const auto found =
        std::ranges::find(touches, fingerId, [](const TrackedTouch& t) { return t.touch.fingerId; });
    return found == touches.end() ? nullptr : &*found;
}

} // namespace Fernix::Platform
