#pragma once
// A callable that knows what it calls: two delegates are equal exactly when they are the same
// function bound to the same object. Events use that to remove a handler, and callers to refuse
// a duplicate.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Fernix::Platform {

template <class Signature> class Delegate;

template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // A free function: equal to any delegate of the same function.
    Delegate(R (*function)(Args...)) : m_call(function) {
        if (function) SetMethod(function);
    }

    // A method bound to an object: equal for the same object and the same method.
    template <class C>
    Delegate(C* target, R (C::*method)(Args...))
        : m_call(
              [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); }),
          m_target(target) {
        SetMethod(method);
    }

    // Any other callable (a lambda): equal only to copies of this delegate. A lambda without
    // captures is its function, equal to any delegate of that function.
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> &&
                                                !std::is_pointer_v<std::decay_t<F>> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F callable) {
        if constexpr (std::is_convertible_v<F, R (*)(Args...)>) {
            R (*function)(Args...) = callable;
            m_call = function;
            SetMethod(function);
        } else {
            m_call = std::move(callable);
            m_identity = std::make_shared<char>();
        }
    }

    // A lambda that stands for a method of `target`: equal for the same target and key.
    template <class F> static Delegate Bound(const void* target, const void* key, F callable) {
        Delegate result;
        result.m_call = std::move(callable);
        result.m_target = target;
        result.SetMethod(key);
        return result;
    }

    R operator()(Args... args) const {
        if (!m_call) throw std::logic_error("Invoked an empty delegate");
        return m_call(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(m_call); }
    const void* Target() const { return m_target; }

    bool operator==(const Delegate& other) const {
        if (!m_call || !other.m_call) return !m_call && !other.m_call;
        if (m_identity || other.m_identity) return m_identity == other.m_identity;
        return m_target == other.m_target && m_method == other.m_method;
    }

private:
    template <class M> void SetMethod(M method) {
        static_assert(sizeof(M) <= sizeof(m_method));
        std::memcpy(m_method.data(), &method, sizeof(M));
    }

    std::function<R(Args...)> m_call;
    const void* m_target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_method{};
    std::shared_ptr<char> m_identity;
};

} // namespace Fernix::Platform
