#pragma once
// Shallow copies through the field declarations (global namespace): a new object of the same class
// whose every field holds the original's value; owned records and lists are shared, not copied.

#include "core/components/Component.h"

#include <memory>
#include <type_traits>

namespace Fernix::Core::Detail {
// A new default object of value's class (std::invalid_argument when that class cannot be made),
// its fields set shallowly from value's.
Platform::Reflected* ShallowCopy(const Platform::Reflected& value);
} // namespace Fernix::Core::Detail

struct ClassExtensions {
    template <class T> static std::unique_ptr<T> CopyClass(const T& obj) {
        static_assert(std::is_base_of_v<Fernix::Platform::Reflected, T> &&
                          !std::is_base_of_v<Fernix::Platform::Object, T>,
                      "engine objects are copied through the engine (Copy for components)");
        return std::unique_ptr<T>(dynamic_cast<T*>(Fernix::Core::Detail::ShallowCopy(obj)));
    }
    // A new component asset of the same class, owned by the engine, fields copied shallowly.
    static Fernix::Core::Component<>* Copy(const Fernix::Core::Component<>& component);
};
