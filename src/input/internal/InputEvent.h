#pragma once
// An event that raises itself when polled (CheckEvent) in a frame in which its condition holds. The
// base has no condition; InputEvent<> takes no arguments, InputEvent<T0> one.

#include "platform/events/Event.h"

#include <string>

namespace Fernix::Input::Internal {

template <class... Args> class InputEvent : public Platform::Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    // Call once per frame; nothing polls these on its own.
    virtual void CheckEvent() {}

    static void Describe(Platform::TypeBuilder<InputEvent>& t) {
        t.Name(sizeof...(Args) == 0 ? std::string("Fernix.Input.Internal.InputEvent")
                                    : std::string("Fernix.Input.Internal.InputEvent`1"))
            .template Base<Platform::Event<Args...>>();
    }
};

} // namespace Fernix::Input::Internal
