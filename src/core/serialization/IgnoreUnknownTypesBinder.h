#pragma once
// Resolves the classes a binary save names. A class is looked up in the module the stream names
// for it; when that module or the class in it is not known, the binder answers with its own class,
// a placeholder: the formatter leaves the value out and the rest of the store still loads.

#include "platform/reflection/TypeOf.h"

#include <string_view>

namespace Fernix::External::Formatters {

class IgnoreUnknownTypesBinder {
public:
    // `library` as the stream spells it: "Fernix.Player, Version=0.0.0.0, Culture=neutral, ...".
    const Platform::TypeInfo& BindToType(std::string_view library, std::string_view className) const;
    static bool IsPlaceholder(const Platform::TypeInfo& type);

    static void Describe(Platform::TypeBuilder<IgnoreUnknownTypesBinder>& t);
};

} // namespace Fernix::External::Formatters
