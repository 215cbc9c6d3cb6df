/*
 * Writes the save-data store as JSON by walking reflected types, and reads it back through
 * Platform::ReadValue. WriteValue picks the form by the type's kind; fields, list items, map
 * entries and owned objects come back to it, so nesting is handled by recursion. The store itself
 * goes in as just another reflected map.
 */
#include "core/serialization/JsonFormatter.h"

#include "platform/content/ValueReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Fernix::Serialization {

using nlohmann::json;
using Platform::TypeInfo;
using Platform::TypeKind;

namespace {

json WriteValue(const TypeInfo& type, const void* address);

json WriteFields(const TypeInfo& type, const void* address) {
    json object = json::object();
    // ForEachField takes a mutable address; the cast is only for that, as nothing is written
    // through it.
    type.ForEachField(const_cast<void*>(address), [&](const Platform::FieldInfo& field, void* at) {
        object[field.name] = WriteValue(*field.type, at);
    });
    return object;
}

// The shortest text that reads back as the same float, so 0.1f is written 0.1.
json WriteFloat(float value) {
    // The json type holds floating-point numbers as double, and 0.1f widened directly would be
    // written as 0.10000000149011612.
    return std::stod(fmt::format("{}", value));
}

json WriteOwned(const TypeInfo& type, const void* address) {
    const Platform::Reflected* object = type.pointer.get(address);
    if (!object) return nullptr;
    // The object's own class, not the declared one, so the fields of a derived record are written
    // too.
    const TypeInfo& actual = object->Type();
    // The json object sorts its members by name, and the dollar sign sorts before letters, which
    // keeps this member first.
    json written = {{"$type", actual.name}};
    written.update(WriteFields(actual, object));
    return written;
}

json WriteList(const TypeInfo& type, const void* address) {
    json array = json::array();
    const std::size_t count = type.container.size(address);
    for (std::size_t i = 0; i < count; ++i)
        array.push_back(WriteValue(*type.element, type.container.at(const_cast<void*>(address), i)));
    return array;
}

json WriteMap(const TypeInfo& type, const void* address) {
    json object = json::object();
    type.container.forEach(const_cast<void*>(address), [&](const std::string& key, void* value) {
        object[key] = WriteValue(*type.element, value);
    });
    return object;
}

json WriteValue(const TypeInfo& type, const void* address) {
    switch (type.kind) {
    case TypeKind::Bool:
        return *static_cast<const bool*>(address);
    case TypeKind::Int32:
        return *static_cast<const std::int32_t*>(address);
    case TypeKind::Int64:
        return *static_cast<const std::int64_t*>(address);
    case TypeKind::Float:
        return WriteFloat(*static_cast<const float*>(address));
    case TypeKind::Double:
        return *static_cast<const double*>(address);
    case TypeKind::String:
        return *static_cast<const std::string*>(address);
    case TypeKind::DateTime:
        return type.scalar.toText(address);
    case TypeKind::Enum:
        return type.scalar.getInt(address);
    case TypeKind::Struct:
    case TypeKind::Class:
        return WriteFields(type, address);
    case TypeKind::List:
        return WriteList(type, address);
    case TypeKind::Map:
        return WriteMap(type, address);
    case TypeKind::Owned:
        return WriteOwned(type, address);
    case TypeKind::Ref:
        break;
    }
    throw std::invalid_argument("A save record cannot hold " + type.name);
}

} // namespace

std::vector<std::uint8_t> JsonFormatter::Serialize(const DataStore& store) const {
    // dump throws when a string is not valid UTF-8.
    const std::string text = WriteValue(Platform::TypeOf<DataStore>(), &store).dump();
    return {text.begin(), text.end()};
}

DataStore JsonFormatter::Deserialize(std::span<const std::uint8_t> bytes) const {
    json document;
    try {
        document = json::parse(bytes.begin(), bytes.end());
    } catch (const json::parse_error& error) {
        // Malformed text is reported with the same error type as other content errors.
        throw Platform::ContentError("save data", "", std::string("malformed JSON: ") + error.what());
    }
    Platform::ReadContext context;
    context.file = "save data";
    context.allowUnknownFields = true;
    // Filled locally, so a read that throws hands no half-read store to the caller.
    DataStore store;
    Platform::ReadValue(document, Platform::TypeOf<DataStore>(), &store, context, "");
    return store;
}

} // namespace Fernix::Serialization
