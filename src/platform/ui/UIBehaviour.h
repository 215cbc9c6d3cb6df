#pragma once
// Base of the UI components: a behaviour on an object with a rectangle.

#include "platform/scene/Behaviour.h"
#include "platform/ui/RectTransform.h"

namespace Fernix::Platform {

class UIBehaviour : public Behaviour {
    FERNIX_REFLECTED(UIBehaviour)
public:
    // The object's rectangle; none when it has a plain transform.
    RectTransform* GetRectTransform() const { return RectOf(*this); }
    // Called by every canvas update, before layout, while registered as a watcher: the place to
    // notice changes no setter reported (the own size, the children list).
    virtual void OnCanvasUpdate() {}

    static void Describe(TypeBuilder<UIBehaviour>& t);

protected:
    // Marks the layout this object takes part in for the next canvas update.
    void SetLayoutDirty() const;
};

// An enabled behaviour on an active object, or another component on an active object.
bool IsLive(const Component* component);

} // namespace Fernix::Platform
