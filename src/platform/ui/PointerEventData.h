#pragma once
// One pointer (a finger, or the mouse as -1) as the event system tracks it between frames, and
// as handlers receive it.

#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"
#include "platform/ui/UiRaycaster.h"

#include <vector>

namespace Fernix::Platform {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta; // since the previous frame
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;    // the object the pointer is over
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> rawPointerPress; // the object under the press, handler or not
    Ref<GameObject> pointerDrag;     // the object being dragged
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace Fernix::Platform
