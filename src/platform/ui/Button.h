#pragma once
// A control that raises onClick when the pointer is pressed and released on it while it is
// interactable.

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"

namespace Fernix::Platform {

class Button : public Selectable, public IPointerClickHandler {
    FERNIX_REFLECTED(Button)
public:
    Event<> onClick;

    // Raises onClick as a click would, when the button is live and interactable.
    void Press();
    void OnPointerClick(PointerEventData& data) override;

    static void Describe(TypeBuilder<Button>& t);
};

} // namespace Fernix::Platform
