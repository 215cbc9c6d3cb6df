#pragma once
// Keeps a rectangle's anchored y at half its height (or minus half, with `minus`), so it grows from
// one edge; the layout is rebuilt whenever that moves it.

#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"

namespace Fernix::Platform {
class RectTransform;
}

namespace Fernix::UI {

class UIPositioner : public Platform::Behaviour {
    FERNIX_REFLECTED(UIPositioner)
public:
    Platform::Ref<Platform::RectTransform> rectTransform;
    Platform::Vector2 oldPos;
    float oldsize = 0.0f;
    bool minus = false;

    static void Describe(Platform::TypeBuilder<UIPositioner>& t);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Fernix::UI
