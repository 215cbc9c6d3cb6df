/*
 * Turns a store into a graph of binary-form values by walking the field declarations of its
 * records. Store makes one dictionary entry per key through WriteObject; WriteFields hands each
 * field to Write, which switches on the declared kind and recurses into structs, objects, lists
 * and maps. Descriptions of classes, lists and maps are cached by type and outlive a store,
 * whereas the table of written objects serves a single store and lets two links to one object
 * share a node.
 */
#include "core/serialization/RecordGraphWriter.h"

#include "core/serialization/SerializationSurrogates.h"
#include "platform/datetime/DateTime.h"
#include "platform/reflection/Reflected.h"

#include <limits>
#include <stdexcept>

namespace Fernix::External::Formatters {

namespace Nrbf = Platform::Nrbf;
using Platform::TypeInfo;
using Platform::TypeKind;

namespace {

// Records hold their values only so deep; deeper means an object chain the store should not hold.
constexpr int kMaxDepth = 64;

template <class T> const T& At(const void* address) {
    return *static_cast<const T*>(address);
}

// The kind is carried over by number, so both enumerations must number their kinds alike.
Nrbf::DateTime ToNrbf(const Platform::DateTime& value) {
    return Nrbf::DateTime::FromTicks(value.Ticks(), static_cast<Nrbf::DateTimeKind>(value.Kind()));
}

} // namespace

// ClassOf lists members in this order and WriteFields lists values in ForEachField order. The two
// pair up by position, so changing one order means changing the other.
std::vector<const Platform::FieldInfo*> AllFields(const TypeInfo& type) {
    std::vector<const Platform::FieldInfo*> fields;
    if (type.base) fields = AllFields(*type.base);
    for (const Platform::FieldInfo& field : type.fields)
        fields.push_back(&field);
    return fields;
}

RecordGraphWriter::RecordGraphWriter(const SurrogateSelector& surrogates)
    : m_surrogates(surrogates), m_clrTypes(surrogates) {}

Nrbf::Value RecordGraphWriter::Store(const Serialization::DataStore& store) {
    // A record of an earlier store may have lived at the same address as one of this store.
    m_objects.clear();
    // WriteFields does not count back down when it throws, so depth left by a failed store would
    // otherwise use up part of this one's limit.
    m_depth = 0;
    std::vector<Nrbf::DictionaryEntry> entries;
    entries.reserve(store.size());
    for (const auto& [key, record] : store)
        entries.push_back({Nrbf::MakeString(key), WriteObject(record.get())});
    m_objects.clear();
    return m_builder.Dictionary(MapOf(Platform::TypeOf<IDataStruct>()), std::move(entries));
}

Nrbf::Value RecordGraphWriter::Write(const TypeInfo& type, const void* address) {
    switch (type.kind) {
    case TypeKind::Bool:
        return At<bool>(address);
    case TypeKind::Int32:
        return At<std::int32_t>(address);
    case TypeKind::Int64:
        return At<std::int64_t>(address);
    case TypeKind::Float:
        return At<float>(address);
    case TypeKind::Double:
        return At<double>(address);
    case TypeKind::String:
        return Nrbf::MakeString(At<std::string>(address));
    case TypeKind::DateTime:
        return ToNrbf(At<Platform::DateTime>(address));
    case TypeKind::Enum:
        return WriteEnum(type, address);
    case TypeKind::Struct:
        // A surrogate takes precedence over the struct's own fields. Either way the struct gets a
        // fresh node and stays out of m_objects, being a value without identity.
        if (const ISerializationSurrogate* surrogate = m_surrogates.GetSurrogate(type))
            return std::make_shared<Nrbf::ClassNode>(surrogate->WrittenClass(),
                                                     surrogate->GetObjectData(address), true);
        return std::make_shared<Nrbf::ClassNode>(ClassOf(type), WriteFields(type, address), true);
    case TypeKind::Class:
        return WriteObject(static_cast<const Platform::Reflected*>(address));
    // The class written is the object's own, not the declared one, and an empty pointer becomes
    // null.
    case TypeKind::Owned:
        return WriteObject(type.pointer.get(address));
    case TypeKind::List:
        return WriteList(type, address);
    case TypeKind::Map:
        return WriteMap(type, address);
    case TypeKind::Ref:
        break;
    }
    throw std::invalid_argument("A save record cannot hold " + type.name);
}

Nrbf::Value RecordGraphWriter::WriteObject(const Platform::Reflected* object) {
    if (!object) return nullptr;
    if (const auto written = m_objects.find(object); written != m_objects.end()) return written->second;
    const TypeInfo& type = object->Type();
    // Known before its fields are written, so an object that links back to itself is one object.
    const Nrbf::ClassInfoPtr& info = ClassOf(type);
    // The node starts with one empty value per member and is filled in place below, so links made
    // to it during WriteFields end up seeing the finished values.
    auto node = std::make_shared<Nrbf::ClassNode>(info, std::vector<Nrbf::Value>(info->members.size()));
    m_objects.emplace(object, node);
    std::vector<Nrbf::Value> values = WriteFields(type, object);
    std::move(values.begin(), values.end(), node->Values().begin());
    return node;
}

std::vector<Nrbf::Value> RecordGraphWriter::WriteFields(const TypeInfo& type, const void* address) {
    // Counts nested records and structs written field by field, not lists or maps: a record
    // directly in the store is at depth 1, a struct inside it at 2. Depth 64 passes, 65 throws.
    if (++m_depth > kMaxDepth)
        throw std::invalid_argument("Save records nest more than " + std::to_string(kMaxDepth) + " deep in " +
                                    type.name);
    std::vector<Nrbf::Value> values;
    type.ForEachField(const_cast<void*>(address), [&](const Platform::FieldInfo& field, void* at) {
        values.push_back(Write(*field.type, at));
    });
    --m_depth;
    return values;
}

Nrbf::Value RecordGraphWriter::WriteEnum(const TypeInfo& type, const void* address) {
    const std::int64_t value = type.scalar.getInt(address);
    // 2147483647 still passes; 2147483648 throws here, where the cast below would change the
    // number.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument(type.name + " value " + std::to_string(value) + " does not fit an Int32");
    return m_builder.Enum(m_clrTypes.Of(type), static_cast<std::int32_t>(value));
}

Nrbf::Value RecordGraphWriter::WriteList(const TypeInfo& type, const void* address) {
    const std::size_t count = type.container.size(address);
    std::vector<Nrbf::Value> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        items.push_back(Write(*type.element, type.container.at(const_cast<void*>(address), i)));
    return m_builder.List(ListOf(*type.element), std::move(items));
}

Nrbf::Value RecordGraphWriter::WriteMap(const TypeInfo& type, const void* address) {
    std::vector<Nrbf::DictionaryEntry> entries;
    type.container.forEach(const_cast<void*>(address), [&](const std::string& key, void* value) {
        entries.push_back({Nrbf::MakeString(key), Write(*type.element, value)});
    });
    return m_builder.Dictionary(MapOf(*type.element), std::move(entries));
}

// Nodes of one type share one description. The returned reference stays valid while nested types
// are added, since growing an unordered_map does not move its elements. The entry is stored last,
// so a field type that ClrTypeMap refuses leaves nothing cached.
const Nrbf::ClassInfoPtr& RecordGraphWriter::ClassOf(const TypeInfo& type) {
    if (const auto known = m_classes.find(&type); known != m_classes.end()) return known->second;
    Nrbf::ClassInfo info{type.name, m_clrTypes.Of(type).library, {}};
    for (const Platform::FieldInfo* field : AllFields(type))
        info.members.push_back({field->name, m_clrTypes.Of(*field->type).slot});
    return m_classes.emplace(&type, std::make_shared<const Nrbf::ClassInfo>(std::move(info))).first->second;
}

// Lists and maps by their element type: every map of the records is keyed by strings.
const Nrbf::ListShape& RecordGraphWriter::ListOf(const TypeInfo& element) {
    if (const auto known = m_lists.find(&element); known != m_lists.end()) return known->second;
    return m_lists.emplace(&element, m_builder.ListOf(m_clrTypes.Of(element))).first->second;
}

// The declared element type alone picks the shape, so an empty map still has one, and records of
// different classes fit under IDataStruct.
const Nrbf::DictionaryShape& RecordGraphWriter::MapOf(const TypeInfo& element) {
    if (const auto known = m_maps.find(&element); known != m_maps.end()) return known->second;
    return m_maps.emplace(&element, m_builder.DictionaryOf(Nrbf::ClrType::String(), m_clrTypes.Of(element)))
        .first->second;
}

} // namespace Fernix::External::Formatters
