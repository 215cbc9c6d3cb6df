#pragma once
// The scene references a behaviour cannot work without (fields the scene wires, components it looks
// up beside it), checked once when it wakes. A missing one is reported by name and the behaviour
// switches itself off, so its frame code can rely on them instead of testing them on every frame.

#include <initializer_list>

namespace Fernix::Platform {

class Behaviour;

struct RequiredReference {
    template <class Reference>
    RequiredReference(const char* fieldName, const Reference& reference)
        : field(fieldName), present(static_cast<bool>(reference)) {}

    const char* field;
    bool present;
};

// True when every reference is there; otherwise one error line names the missing fields, the
// behaviour's class and its scene object, and the behaviour is disabled.
bool RequireReferences(Behaviour& behaviour, std::initializer_list<RequiredReference> references);

} // namespace Fernix::Platform
