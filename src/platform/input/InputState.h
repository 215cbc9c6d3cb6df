#pragma once
// Shared by the query and feeding sides: the queue of host events and the state the current
// frame shows. Not for use outside this folder.

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fernix::Platform {

struct InputEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        ButtonDown,
        ButtonUp,
        MouseMove,
        KeyDown,
        KeyUp
    };
    Kind kind;
    int id = 0; // finger, mouse button or key code
    std::optional<Vector2> position;
};

// A key or mouse button: held, and whether it went down or up this frame.
struct InputSwitch {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct TrackedTouch {
    Touch touch;
    Vector2 startPosition;
    double changedAt = 0.0; // real time of the last change
};

struct InputState {
    InputState();

    void Enqueue(InputEvent event) { queue.push_back(event); }
    // Runs at each frame start: frame sources feed, last frame's changes settle, the queue applies.
    void AdvanceFrame();

    std::vector<TrackedTouch> touches;
    std::array<InputSwitch, 3> mouseButtons;
    Vector2 mousePosition;
    std::map<KeyCode, InputSwitch> keys;
    // Typed this frame, with "\b" for a backspace and "\n" for a return; and typed for the next.
    std::string typed;
    std::string typedQueue;

    bool mouseSimulatesTouch = true;
    bool touchSimulatesMouse = true;
    // Feeding side: the simulations in progress, so their releases follow even if a setting flips.
    bool mouseTouchActive = false;
    std::optional<int> mouseFinger;

    std::vector<std::pair<int, std::function<void()>>> frameSources;
    int nextSourceId = 1;

private:
    struct LastTap {
        double time = -std::numeric_limits<double>::infinity();
        Vector2 position;
        int count = 0;
    };

    void SettleLastFrame();
    bool Apply(const InputEvent& event, double now);
    bool Press(int fingerId, Vector2 position, double now);
    bool Change(const InputEvent& event, double now);
    void RememberTap(const TrackedTouch& tracked, double now);
    TrackedTouch* FindTouch(int fingerId);

    std::vector<InputEvent> queue;
    LastTap lastTap;
};

InputState& TheInputState();
// The button, or std::out_of_range when it is not 0, 1 or 2.
int CheckedMouseButton(int button);

} // namespace Fernix::Platform
