#pragma once
// The sizes layout reads from an object: what its layout elements say, the highest priority
// first, the largest value among equals. Preferred sizes are at least the minimum ones.

#include "platform/ui/RectTransform.h"

namespace Fernix::Platform {

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class LayoutUtility {
public:
    // All three along one axis (0 horizontal, 1 vertical), reading the elements once.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
    static float GetPreferredSize(const RectTransform& rect, int axis) {
        return GetSizes(rect, axis).preferred;
    }
};

} // namespace Fernix::Platform
