#pragma once
// Marks placed on methods and read at run time (see Methods). They live in the global namespace,
// where the framework's code names them.

#include <cstdint>

namespace Fernix::Core {

struct MethodAttribute {
    virtual ~MethodAttribute() = default;
};

} // namespace Fernix::Core

// Orders the components' Quit calls: lower importance quits first; a method without it counts as 50.
struct MethodIndex : Fernix::Core::MethodAttribute {
    explicit MethodIndex(int importanceValue) : importance(importanceValue) {}
    std::int32_t importance;
};

// Declared for debugging helpers; nothing reads it.
struct DebugMethod : Fernix::Core::MethodAttribute {
    DebugMethod() = default;
    std::int32_t importance = 0;
};

// Declared; nothing reads it.
struct Necessary : Fernix::Core::MethodAttribute {};
