#pragma once
// What the game reads of the player's input. Everything is stable within a frame: the host's
// events are applied at the start of the next frame (see InputFeed).

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

#include <string>

namespace Fernix::Platform {

class Input {
public:
    static int TouchCount();
    // Touches in the order they began; throws std::out_of_range outside [0, TouchCount()).
    static Touch GetTouch(int index);

    // Buttons 0 (primary), 1 (secondary), 2 (middle); others throw std::out_of_range.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or a mouse button went down this frame.
    static bool AnyKeyDown();
    // What was typed this frame (InputFeed::TypeText).
    static const std::string& InputString();

    // The primary mouse button also acts as touch 0. On by default, as on phones.
    static bool MouseSimulatesTouch();
    static void SetMouseSimulatesTouch(bool enabled);
    // The first finger down also acts as the primary mouse button. On by default, as on phones.
    static bool TouchSimulatesMouse();
    static void SetTouchSimulatesMouse(bool enabled);
};

} // namespace Fernix::Platform
