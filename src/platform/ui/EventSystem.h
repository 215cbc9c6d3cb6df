#pragma once
// Turns the pointer into UI events. Every frame it raycasts each pointer against the UI and
// calls the handlers (EventInterfaces.h) of the objects it finds: enter and exit, down and up,
// click when a press is released over the object that took it, and drags once the pointer has
// moved past a threshold (a drag cancels the click). Handlers are found on the hit object or
// the nearest parent that has one. Update reads the touches from Input (and the mouse, when it
// does not already act as a touch); ProcessPointers can be fed directly.

#include "platform/math/Vector2.h"
#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRaycaster.h"

#include <map>
#include <vector>

namespace Fernix::Platform {

// One pointer in one frame.
struct PointerInput {
    int pointerId = 0;
    Vector2 position;      // screen pixels, origin bottom-left
    bool pressed = false;  // went down this frame
    bool released = false; // went up (or was cancelled) this frame
};

class EventSystem : public Behaviour {
    FERNIX_REFLECTED(EventSystem)
public:
    // The most recently enabled event system, or none.
    static EventSystem* Current();

    void ProcessPointers(const std::vector<PointerInput>& pointers);

    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) {
        return UiRaycaster::RaycastAll(screenPosition);
    }
    // Whether any pointer the system follows is over a UI object.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // What the system knows of a pointer now, or none.
    const PointerEventData* PointerData(int pointerId) const;

    GameObject* CurrentSelectedGameObject() const;
    // Deselects the old object and selects the new one (either may be none).
    void SetSelectedGameObject(GameObject* object);

    static void Describe(TypeBuilder<EventSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessPointer(const PointerInput& input);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver);

    std::map<int, PointerEventData> m_pointers;
    Ref<GameObject> m_selected;
    int m_pixelDragThreshold = 10;
    bool m_selecting = false;
};

} // namespace Fernix::Platform
