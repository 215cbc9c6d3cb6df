/*
 * Copies reflected objects by walking their type descriptions. Both entry points create an object
 * of the source's run-time class, then set its fields, base classes first. They differ in who
 * makes the object: the type's own create function, or the asset system for components.
 */
#include "core/utilities/ClassExtensions.h"

#include <stdexcept>

namespace Fernix::Core::Detail {

namespace {

void ShallowCopyFields(const Platform::TypeInfo& type, const void* from, void* to) {
    if (type.base) {
        const bool adjust = type.toBase != nullptr;
        // A base part may lie at another address, so both pointers are adjusted when the type
        // supplies toBase.
        ShallowCopyFields(*type.base, adjust ? type.toBase(const_cast<void*>(from)) : from,
                          adjust ? type.toBase(to) : to);
    }
    for (const Platform::FieldInfo& field : type.fields) {
        // A type with assign is copied as one value; one without it is walked field by field.
        if (field.type->assign)
            field.type->assign(field.Address(to), field.Address(from));
        else
            ShallowCopyFields(*field.type, field.Address(from), field.Address(to));
    }
}

} // namespace

Platform::Reflected* ShallowCopy(const Platform::Reflected& value) {
    const Platform::TypeInfo& type = value.Type();
    if (!type.create) throw std::invalid_argument("Cannot copy an object of type " + type.name);
    Platform::Reflected* copy = type.create();
    ShallowCopyFields(type, &value, copy);
    return copy;
}

} // namespace Fernix::Core::Detail

Fernix::Core::Component<>* ClassExtensions::Copy(const Fernix::Core::Component<>& component) {
    const Fernix::Platform::TypeInfo& type = component.Type();
    auto* copy = static_cast<Fernix::Core::Component<>*>(Fernix::Platform::Asset::Create(type));
    // Both pointers become Reflected* before turning into void*, as in ShallowCopy; void* carries
    // no type from which a later adjustment could be made.
    Fernix::Core::Detail::ShallowCopyFields(type, static_cast<const Fernix::Platform::Reflected*>(&component),
                                            static_cast<Fernix::Platform::Reflected*>(copy));
    return copy;
}
