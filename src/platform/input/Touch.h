#pragma once
// One finger on the screen as seen during the current frame.

#include "platform/math/Vector2.h"

namespace Fernix::Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom-left, y up
    Vector2 deltaPosition;  // movement since the previous frame
    float deltaTime = 0.0f; // seconds since the touch last changed; 0 when it did not change this frame
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Fernix::Platform
