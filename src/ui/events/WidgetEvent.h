#pragma once
// An event with one widget argument.

#include "platform/events/Event.h"

namespace Fernix::UI {
class UIWidget;
}

namespace Fernix::Events {

class WidgetEvent : public Platform::Event<UI::UIWidget*> {
public:
    static void Describe(Platform::TypeBuilder<WidgetEvent>& t) {
        t.Name("Fernix.Events.WidgetEvent").Base<Event<UI::UIWidget*>>();
    }
};

} // namespace Fernix::Events
