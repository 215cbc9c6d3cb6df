#pragma once
// A panel made in code: an image on the settings' panel background, parented to a rectangle and
// placed at its centre (stretched over it) or at an edge, `margin` beyond its own size.

#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"

namespace Fernix::Platform {
class RectTransform;
}

namespace Fernix::UI {

class UIDisplayPanel {
public:
    enum class Position { Center = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

    Platform::Ref<Platform::RectTransform> parent;
    Platform::Ref<Platform::RectTransform> panel;

    UIDisplayPanel(Platform::RectTransform* parent, Position panelPosition, Platform::Vector2 size,
                   float margin);

    // Anchors by position (Left shares Top's anchors), then moves the panel to the world origin.
    static void SetPosition(Platform::RectTransform& panelToAffect, Position position);
    static void SetMargin(Platform::RectTransform& panel, float margin, Position panelPosition);
};

} // namespace Fernix::UI
