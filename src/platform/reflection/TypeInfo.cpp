/*
 * Answers questions about type descriptions by following their base links, and keeps one table of
 * them by name, guarded by a mutex. The table stores pointers, so a registered description must
 * stay alive and in place for as long as lookups can happen.
 */
#include "platform/reflection/TypeInfo.h"

#include "platform/reflection/TypeOf.h"

#include <mutex>
#include <unordered_map>

namespace Fernix::Platform {

namespace {

// Type descriptions are immutable program metadata, not application state.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::vector<const TypeInfo*> inOrder;
};

// Built on first use, so descriptions can be registered during static initialisation in whatever
// order that runs.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void TypeInfo::ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& visit) const {
    // A base struct may lie at another address within the value, hence toBase; without it the same
    // address serves for the base.
    if (base) base->ForEachField(toBase ? toBase(self) : self, visit);
    for (const FieldInfo& field : fields) visit(field, field.Address(self));
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Own fields come first, so a field hides an inherited one of the same name, while
    // ForEachField visits both.
    for (const FieldInfo& field : fields)
        if (field.name == fieldName) return &field;
    return base ? base->FindField(fieldName) : nullptr;
}

// A type derives from itself here. Types are compared by address, not by name.
bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base)
        if (type == &other) return true;
    return false;
}

const EnumValue* TypeInfo::FindEnum(std::string_view enumName) const {
    for (const EnumValue& value : enumValues)
        if (value.name == enumName) return &value;
    return nullptr;
}

const EnumValue* TypeInfo::FindEnum(std::int64_t value) const {
    for (const EnumValue& entry : enumValues)
        if (entry.value == value) return &entry;
    return nullptr;
}

void TypeRegistry::Register(const TypeInfo& type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // The first description under a name wins; a later one is ignored and leaves no second entry
    // in inOrder.
    if (registry.byName.emplace(type.name, &type).second) registry.inOrder.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.byName.find(std::string(name));
    return it == registry.byName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Copied while the lock is held, so the caller can walk the result without it.
    return registry.inOrder;
}

namespace Detail {
// Reads the plain flag of the base and field types, so those must be settled first. A struct of an
// int and a map is not plain, because the map is not.
bool IsPlain(const TypeInfo& info) {
    if (!info.assign) return false;
    switch (info.kind) {
    case TypeKind::Struct:
        if (info.base && !info.base->plain) return false;
        for (const FieldInfo& field : info.fields)
            if (!field.type->plain) return false;
        return true;
    case TypeKind::Class:
    case TypeKind::List:
    case TypeKind::Map:
    case TypeKind::Ref:
    case TypeKind::Owned: return false;
    default: return true;
    }
}

void FillBuiltin(TypeInfo& info, TypeKind kind, const char* name) {
    info.kind = kind;
    info.name = name;
}
} // namespace Detail

} // namespace Fernix::Platform
