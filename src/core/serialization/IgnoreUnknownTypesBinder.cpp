/*
 * Turns a class named by a binary save into a registered type, or into the binder's own type when
 * there is no match.
 */
#include "core/serialization/IgnoreUnknownTypesBinder.h"

#include "core/serialization/ClrNames.h"

namespace Fernix::External::Formatters {

using Platform::TypeInfo;

void IgnoreUnknownTypesBinder::Describe(Platform::TypeBuilder<IgnoreUnknownTypesBinder>& t) {
    t.Name("Fernix.External.Formatters.IgnoreUnknownTypesBinder");
}

const TypeInfo& IgnoreUnknownTypesBinder::BindToType(std::string_view library,
                                                     std::string_view className) const {
    const TypeInfo* type = Platform::TypeRegistry::Find(className);
    // Only the module name is compared; the version, culture and key token after the first comma
    // play no part.
    if (!type || type->library != ModuleOf(library)) return Platform::TypeOf<IgnoreUnknownTypesBinder>();
    return *type;
}

bool IgnoreUnknownTypesBinder::IsPlaceholder(const TypeInfo& type) {
    return &type == &Platform::TypeOf<IgnoreUnknownTypesBinder>();
}

} // namespace Fernix::External::Formatters
