#pragma once
// Handlers bound to engine objects that may be destroyed while the event they listen to lives on:
// the call is skipped once the object is gone. Two handlers of the same method on the same object
// are equal, so they can be removed again and need not be added twice.

#include "platform/events/Delegate.h"
#include "platform/objects/Ref.h"

#include <utility>

namespace Fernix::UI::Internal {

namespace Detail {
// One distinct address per method, standing for it in handler equality.
template <auto Method> inline const char methodKey = 0;

template <auto Method, class T, class R, class C, class... Args>
Platform::Delegate<void(Args...)> MakeLiveHandler(T* object, R (C::*)(Args...)) {
    const Platform::Ref<T> live(object);
    return Platform::Delegate<void(Args...)>::Bound(object, &methodKey<Method>, [live](Args... args) {
        if (T* target = live.Get()) (target->*Method)(std::forward<Args>(args)...);
    });
}
} // namespace Detail

// LiveHandler<&UIWidget::Show>(widget): calls widget->Show() while the widget exists.
template <auto Method, class T> auto LiveHandler(T* object) {
    return Detail::MakeLiveHandler<Method>(object, Method);
}

} // namespace Fernix::UI::Internal
