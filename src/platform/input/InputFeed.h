#pragma once
// Where hosts and the script player put input. Events queue up and are applied at the start of
// the next frame, in order, so a press and release between two frames is still seen: Began (or
// Down) in one frame, Ended (or Up) in the next. Positions are pixels, origin bottom-left, y up.
// The primary mouse button plays finger 0 (Input::MouseSimulatesTouch), so a host feeding both
// mouse and real touches numbers its fingers from 1. Input hooks itself into the frame start on
// first use (a feed or a query).

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

#include <functional>
#include <string_view>

namespace Fernix::Platform {

class InputFeed {
public:
    // Fingers. A press of a finger that is already down, and moves or releases of a finger that
    // is not, are ignored.
    static void PointerDown(int fingerId, Vector2 position);
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId, Vector2 position);
    static void PointerCancel(int fingerId);

    // The mouse; buttons 0 to 2, others throw std::out_of_range.
    static void MouseDown(int button, Vector2 position);
    static void MouseMove(Vector2 position);
    static void MouseUp(int button, Vector2 position);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Text the player typed (UTF-8); "\b" stands for a backspace and "\n" for a return.
    static void TypeText(std::string_view text);

    // Runs at every frame start just before the queued events are applied, so what it feeds is
    // seen in that same frame. Returns an id for RemoveFrameSource.
    static int AddFrameSource(std::function<void()> source);
    static void RemoveFrameSource(int id);
};

} // namespace Fernix::Platform
