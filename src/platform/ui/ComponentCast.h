#pragma once
// Casts of components remembered per class. The UI asks the same questions ("is this a layout
// element?", "a canvas group?") of the same few classes many times a frame, and a failing
// dynamic_cast is the dearest part of that. Internal; main thread only.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Fernix::Platform {

// Keyed by the exact dynamic class, which a reflected type name may not tell apart.
template <class T> T* ComponentAs(const Component* component) {
    if (!component) return nullptr;
    static std::unordered_map<const std::type_info*, bool> isA;
    const auto [it, inserted] = isA.try_emplace(&typeid(*component), false);
    if (inserted) it->second = dynamic_cast<const T*>(component) != nullptr;
    if (!it->second) return nullptr;
    auto* mutableComponent = const_cast<Component*>(component);
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(mutableComponent);
    else
        return dynamic_cast<T*>(mutableComponent);
}

template <class T> T* FirstComponent(const GameObject& object) {
    for (const auto& component : object.Components())
        if (T* item = ComponentAs<T>(component.get())) return item;
    return nullptr;
}

} // namespace Fernix::Platform
