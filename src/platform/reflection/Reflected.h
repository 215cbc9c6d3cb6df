#pragma once
// Base of every class whose fields the engine walks: engine objects and save records.

#include "platform/reflection/TypeOf.h"

namespace Fernix::Platform {

class Reflected {
public:
    virtual ~Reflected() = default;
    // The most derived class's description.
    virtual const TypeInfo& Type() const = 0;
};

// In a reflected class body: names the class for the engine and gives it its Type().
#define FERNIX_REFLECTED(Self)                                                                               \
public:                                                                                                      \
    const ::Fernix::Platform::TypeInfo& Type() const override { return ::Fernix::Platform::TypeOf<Self>(); } \
                                                                                                             \
private:

} // namespace Fernix::Platform
