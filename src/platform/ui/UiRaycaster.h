#pragma once
// The pointer against the UI: every raycast-target graphic of every enabled canvas whose
// rectangle holds the screen point, that its masks let through and whose canvas groups block
// raycasts. Results come top-most first: higher sorting order, then later in drawing.

#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"

#include <vector>

namespace Fernix::Platform {

class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int depth = 0;
    int sortingOrder = 0;
    int layer = 0; // the hit object's layer
    Vector2 screenPosition;
};

class UiRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
};

} // namespace Fernix::Platform
