/*
 * Walks two values of the same type in step, driven by their TypeInfo. CopyFields goes through the
 * fields, base part first, and CopyValue picks the way to copy by kind, calling CopyFields again
 * for nested objects. The remap table is only read and passes unchanged through the recursion.
 */
#include "platform/reflection/Copy.h"

#include "platform/reflection/Reflected.h"

#include <stdexcept>

namespace Fernix::Platform {

void CopyFields(const TypeInfo& type, const void* from, void* to, const ObjectRemap& remap) {
    if (type.base) {
        // A Class has no toBase, because its address is the Reflected part at every level of
        // inheritance.
        const bool adjust = type.toBase != nullptr;
        CopyFields(*type.base, adjust ? type.toBase(const_cast<void*>(from)) : from,
                   adjust ? type.toBase(to) : to, remap);
    }
    for (const FieldInfo& field : type.fields)
        CopyValue(*field.type, field.Address(from), field.Address(to), remap);
}

void CopyValue(const TypeInfo& type, const void* from, void* to, const ObjectRemap& remap) {
    if (type.plain) {
        type.assign(to, from);
        return;
    }
    auto* source = const_cast<void*>(from);
    switch (type.kind) {
    case TypeKind::Struct: CopyFields(type, from, to, remap); return;
    case TypeKind::Class: CopyFields(type, from, to, remap); return;
    case TypeKind::List: {
        // Clearing first drops what the target already holds: two old elements and three copied
        // ones must give three, not five.
        type.container.clear(to);
        const std::size_t count = type.container.size(from);
        for (std::size_t i = 0; i < count; ++i)
            CopyValue(*type.element, type.container.at(source, i), type.container.append(to), remap);
        return;
    }
    case TypeKind::Map:
        type.container.clear(to);
        type.container.forEach(source, [&](const std::string& key, void* value) {
            CopyValue(*type.element, value, type.container.emplace(to, key), remap);
        });
        return;
    case TypeKind::Ref: {
        Reflected* target = type.pointer.get(from);
        const auto mapped = remap.find(target);
        type.pointer.set(to, mapped != remap.end() ? mapped->second : target);
        return;
    }
    case TypeKind::Owned: {
        const Reflected* original = type.pointer.get(from);
        if (!original) {
            type.pointer.set(to, nullptr);
            return;
        }
        // The object's own type is used, not the field's declared one, so that fields of a derived
        // class are copied too.
        const TypeInfo& actual = original->Type();
        if (!actual.create) throw std::logic_error("Cannot copy an object of type " + actual.name);
        Reflected* copy = actual.create();
        CopyFields(actual, original, copy, remap);
        type.pointer.set(to, copy);
        return;
    }
    default: type.assign(to, from); return;
    }
}

} // namespace Fernix::Platform
