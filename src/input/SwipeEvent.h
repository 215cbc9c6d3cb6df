#pragma once
// An event with one swipe direction.

#include "input/SwipeDirection.h"
#include "platform/events/Event.h"

namespace Fernix::Events {

class SwipeEvent : public Platform::Event<Input::SwipeDirection> {
public:
    static void Describe(Platform::TypeBuilder<SwipeEvent>& t) {
        t.Name("Fernix.Events.SwipeEvent").Base<Event<Input::SwipeDirection>>();
    }
};

} // namespace Fernix::Events
