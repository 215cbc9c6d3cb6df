/*
 * Holds a share of an object's anchor instead of its address, so each read sees whether the object
 * still exists. Get and the conversions give null for a dead or absent object, while dereferencing
 * throws MissingReferenceError.
 */
#pragma once
// A weak reference to an engine object: reads as none once the object is destroyed.

#include "platform/objects/Object.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Fernix::Platform {

class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) m_anchor = static_cast<const Object*>(object)->Anchor();
    }
    // Goes through Get, so a reference to a dead object converts to an empty one.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        // Reverses the upcast made in the constructor, where the object was known to be a T.
        return m_anchor && m_anchor->object ? static_cast<T*>(m_anchor->object) : nullptr;
    }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* object = Get();
        if (!object) throw MissingReferenceError("The referenced object does not exist or has been destroyed");
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    // Compares live targets, so two dead references are equal.
    template <class U> bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::shared_ptr<ObjectAnchor> m_anchor;
};

} // namespace Fernix::Platform
