#pragma once
// Where a widget's rectangle is anchored in its parent: the minimum and maximum anchors, each in
// the parent's normalised coordinates (0 = left or bottom, 1 = right or top). The nine named
// points have equal minimum and maximum.

#include "platform/math/Vector2.h"
#include "platform/reflection/Reflected.h"

#include <memory>

namespace Fernix::UI {

class UIAnchorPoint : public Platform::Reflected {
    FERNIX_REFLECTED(UIAnchorPoint)
public:
    UIAnchorPoint() = default;
    UIAnchorPoint(Platform::Vector2 minimum, Platform::Vector2 maximum) : min(minimum), max(maximum) {}

    Platform::Vector2 min;
    Platform::Vector2 max;

    static std::shared_ptr<UIAnchorPoint> TopLeft() { return At(0.0f, 1.0f); }
    static std::shared_ptr<UIAnchorPoint> TopCenter() { return At(0.5f, 1.0f); }
    static std::shared_ptr<UIAnchorPoint> TopRight() { return At(1.0f, 1.0f); }
    static std::shared_ptr<UIAnchorPoint> MiddleLeft() { return At(0.0f, 0.5f); }
    static std::shared_ptr<UIAnchorPoint> MiddleCenter() { return At(0.5f, 0.5f); }
    static std::shared_ptr<UIAnchorPoint> MiddleRight() { return At(1.0f, 0.5f); }
    static std::shared_ptr<UIAnchorPoint> BottomLeft() { return At(0.0f, 0.0f); }
    static std::shared_ptr<UIAnchorPoint> BottomCenter() { return At(0.5f, 0.0f); }
    static std::shared_ptr<UIAnchorPoint> BottomRight() { return At(1.0f, 0.0f); }

    static void Describe(Platform::TypeBuilder<UIAnchorPoint>& t);

private:
    static std::shared_ptr<UIAnchorPoint> At(float x, float y) {
        return std::make_shared<UIAnchorPoint>(Platform::Vector2{x, y}, Platform::Vector2{x, y});
    }
};

} // namespace Fernix::UI
