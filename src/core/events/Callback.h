#pragma once
// The callback family: typed references to functions, optionally bound to an object, that a receiver
// calls later. A callback may be none (test it before calling), and several functions can be
// combined into one: calling it calls each in the order combined, and a callback with a result
// yields the last one's. Two callbacks are equal when they hold the same functions bound to the
// same objects, in the same order.
//
//   Callback<>          no argument, no result (global namespace, like the rest of the family)
//   Callback<T>         one argument of type T, no result
//   Callback<T1, T2>    one argument of type T2, result T1
//   StringCallback      no argument, result string
//   Fernix::Timekeeping::BoolCallback   no argument, result bool

#include "platform/events/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Fernix::Core {

template <class Signature> class MulticastCallback;

template <class R, class... Args> class MulticastCallback<R(Args...)> {
public:
    using Function = Platform::Delegate<R(Args...)>;

    MulticastCallback() = default;
    MulticastCallback(std::nullptr_t) {}
    MulticastCallback(Function function) {
        if (function) m_functions.push_back(std::move(function));
    }
    MulticastCallback(R (*function)(Args...)) : MulticastCallback(Function(function)) {}
    template <class C>
    MulticastCallback(C* target, R (C::*method)(Args...)) : MulticastCallback(Function(target, method)) {}
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, MulticastCallback> &&
                                                !std::is_same_v<std::decay_t<F>, Function>>>
    MulticastCallback(F callable) : MulticastCallback(Function(std::move(callable))) {}

    MulticastCallback& operator+=(const MulticastCallback& other) {
        m_functions.insert(m_functions.end(), other.m_functions.begin(), other.m_functions.end());
        return *this;
    }
    // Removes the last run of other's functions; nothing when this callback does not hold them.
    MulticastCallback& operator-=(const MulticastCallback& other) {
        const std::size_t length = other.m_functions.size();
        if (length == 0 || length > m_functions.size()) return *this;
        for (std::size_t start = m_functions.size() - length + 1; start-- > 0;) {
            if (std::equal(other.m_functions.begin(), other.m_functions.end(), m_functions.begin() + start)) {
                m_functions.erase(m_functions.begin() + start, m_functions.begin() + start + length);
                break;
            }
        }
        return *this;
    }
    friend MulticastCallback operator+(MulticastCallback a, const MulticastCallback& b) { return a += b; }
    friend MulticastCallback operator-(MulticastCallback a, const MulticastCallback& b) { return a -= b; }

    explicit operator bool() const { return !m_functions.empty(); }
    bool operator==(const MulticastCallback& other) const { return m_functions == other.m_functions; }
    bool operator==(std::nullptr_t) const { return m_functions.empty(); }

    // Raises std::logic_error for a none callback.
    R operator()(Args... args) const {
        if (m_functions.empty()) throw std::logic_error("Invoked an empty callback");
        if (m_functions.size() == 1) return m_functions.front()(args...);
        const std::vector<Function> functions = m_functions; // a function may change this callback
        for (std::size_t i = 0; i + 1 < functions.size(); ++i)
            functions[i](args...);
        return functions.back()(args...);
    }

private:
    std::vector<Function> m_functions;
};

template <class... Types> struct CallbackSignature;
template <> struct CallbackSignature<> { using Type = void(); };
template <class T> struct CallbackSignature<T> { using Type = void(T); };
template <class Result, class Param> struct CallbackSignature<Result, Param> { using Type = Result(Param); };

} // namespace Fernix::Core

template <class... Types>
using Callback = Fernix::Core::MulticastCallback<typename Fernix::Core::CallbackSignature<Types...>::Type>;
using StringCallback = Fernix::Core::MulticastCallback<std::string()>;

namespace Fernix::Timekeeping {
using BoolCallback = Core::MulticastCallback<bool()>;
} // namespace Fernix::Timekeeping
