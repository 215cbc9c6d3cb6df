/*
 * Walks a JSON value and a type description side by side and writes the result straight to the
 * address it is given. ReadValue switches on the kind of type and calls itself for elements, while
 * ReadFields matches JSON names to described fields and passes each member back to ReadValue. The
 * JSON pointer grows by one token per level, so the ContentError thrown on a defect names the
 * exact spot. A throw rolls nothing back: whatever was already written to the target stays
 * written.
 */
#include "platform/content/ValueReader.h"

#include "platform/reflection/Reflected.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Fernix::Platform {

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const ReadContext& context, const std::string& pointer, const std::string& problem) {
    throw ContentError(context.file, pointer, problem);
}

// Text where an integer belongs gives, for instance: expected an integer, found "five".
[[noreturn]] void Expected(const ReadContext& context, const std::string& pointer, const std::string& what,
                           const json& found) {
    Fail(context, pointer, "expected " + what + ", found " + DescribeJson(found));
}

// Both bounds are inclusive. A number written with a fraction, even 1.0, is stored by the JSON
// library as a float and is refused here.
std::int64_t ReadInteger(const json& value, std::int64_t min, std::int64_t max, const ReadContext& context,
                         const std::string& pointer) {
    if (!value.is_number_integer()) Expected(context, pointer, "an integer", value);
    // The upper bound is tested while the number is still unsigned. Converted first,
    // 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        Fail(context, pointer, "integer out of range");
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) Fail(context, pointer, "integer out of range");
    return number;
}

void ReadEnum(const json& value, const TypeInfo& type, void* address, const ReadContext& context,
              const std::string& pointer) {
    // An enum value may be written as its name or its number. Any other JSON type leaves entry
    // null and ends in the same error as an unknown name or number.
    const EnumValue* entry = nullptr;
    if (value.is_string()) entry = type.FindEnum(value.get<std::string>());
    if (value.is_number_integer()) entry = type.FindEnum(value.get<std::int64_t>());
    if (!entry) {
        std::string names;
        // Lists the accepted names in the message, such as: one of Color (Red, Green).
        for (const EnumValue& e : type.enumValues) names += (names.empty() ? "" : ", ") + e.name;
        Expected(context, pointer, "one of " + type.name + " (" + names + ")", value);
    }
    type.scalar.setInt(address, entry->value);
}

// A struct may be written as an array of its fields in declaration order: [x, y, z].
void ReadStructArray(const json& value, const TypeInfo& type, void* address, const ReadContext& context,
                     const std::string& pointer) {
    std::vector<std::pair<const FieldInfo*, void*>> fields;
    // Collects each field with its own address first, so that array positions can be paired with
    // fields by index.
    type.ForEachField(address, [&](const FieldInfo& field, void* at) { fields.emplace_back(&field, at); });
    // Fewer values than fields are accepted, and the remaining fields keep what they held: [1, 2]
    // for a struct of three fields leaves the third as it was.
    if (value.size() > fields.size())
        Fail(context, pointer, "expected at most " + std::to_string(fields.size()) + " values for " + type.name);
    for (std::size_t i = 0; i < value.size(); ++i)
        ReadValue(value[i], *fields[i].first->type, fields[i].second, context, JsonPointerAppend(pointer, i));
}

// Builds a new object for an owning pointer. The declared element type is used unless "$type"
// names another one, which must derive from it.
void ReadOwned(const json& value, const TypeInfo& type, void* address, const ReadContext& context,
               const std::string& pointer) {
    if (value.is_null()) {
        type.pointer.set(address, nullptr);
        return;
    }
    if (!value.is_object()) Expected(context, pointer, "an object or null", value);
    const TypeInfo* actual = type.element;
    if (const auto it = value.find("$type"); it != value.end()) {
        if (!it->is_string()) Expected(context, JsonPointerAppend(pointer, "$type"), "a type name", *it);
        actual = TypeRegistry::Find(it->get<std::string>());
        // The null test comes first because Find yields null for a name it does not know, and
        // DerivesFrom needs a type to be called on.
        if (!actual || !actual->DerivesFrom(*type.element))
            Fail(context, JsonPointerAppend(pointer, "$type"),
                 "expected a type derived from " + type.element->name + ", found \"" + it->get<std::string>() + "\"");
    }
    // A type description may have no create function, so this is checked before the call.
    if (!actual->create) Fail(context, pointer, "type " + actual->name + " cannot be created");
    // Held by a unique_ptr until its fields are read, so a ContentError from a nested value frees
    // the half-filled object and leaves the target pointer as it was.
    std::unique_ptr<Reflected> object(actual->create());
    // Works on a copy without "$type", which ReadFields would otherwise look up as a field and
    // report as unknown.
    json fields = value;
    fields.erase("$type");
    ReadFields(fields, *actual, object.get(), context, pointer);
    type.pointer.set(address, object.release());
}

// A field and the address of the part that holds it: inherited struct fields live in the base part.
std::pair<const FieldInfo*, void*> FindFieldAt(const TypeInfo& type, void* address, const std::string& name) {
    // Own fields are searched before the base, so a field that repeats an inherited name wins over
    // it.
    for (const FieldInfo& field : type.fields)
        if (field.name == name) return {&field, address};
    if (!type.base) return {nullptr, nullptr};
    // The address moves along with the type: a base part may start at another offset, and
    // field.Address needs the start of the part that declares the field.
    return FindFieldAt(*type.base, type.toBase ? type.toBase(address) : address, name);
}

} // namespace

// Escapes the two characters that have a meaning in JSON pointers: the key a/b~c becomes a~1b~0c.
// Going through the token once keeps the ~ written for a slash from being escaped again.
std::string JsonPointerAppend(const std::string& pointer, const std::string& token) {
    std::string escaped;
    for (char c : token) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return pointer + "/" + escaped;
}

std::string JsonPointerAppend(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// Scalars are quoted with their value, but objects and arrays only by kind, which keeps error
// messages short however large the value is.
std::string DescribeJson(const json& value) {
    switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case json::value_t::string: return std::string("\"").append(value.get<std::string>()).append("\"");
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "the number " + value.dump();
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    default: return "an unreadable value";
    }
}

// Fields that the JSON does not mention keep their current values, so defaults set at construction
// survive.
void ReadFields(const json& value, const TypeInfo& type, void* address, const ReadContext& context,
                const std::string& pointer) {
    if (!value.is_object()) Expected(context, pointer, "an object with the fields of " + type.name, value);
    for (const auto& [name, member] : value.items()) {
        const std::string at = JsonPointerAppend(pointer, name);
        const auto [field, owner] = FindFieldAt(type, address, name);
        if (!field) {
            // The member is skipped whole, so nothing nested inside it is checked either.
            if (context.allowUnknownFields) continue;
            Fail(context, at, "unknown field '" + name + "' of " + type.name);
        }
        ReadValue(member, *field->type, field->Address(owner), context, at);
    }
}

void ReadValue(const json& value, const TypeInfo& type, void* address, const ReadContext& context,
               const std::string& pointer) {
    switch (type.kind) {
    case TypeKind::Bool:
        if (!value.is_boolean()) Expected(context, pointer, "a boolean", value);
        *static_cast<bool*>(address) = value.get<bool>();
        return;
    case TypeKind::Int32:
        *static_cast<std::int32_t*>(address) = static_cast<std::int32_t>(ReadInteger(
            value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), context, pointer));
        return;
    case TypeKind::Int64:
        *static_cast<std::int64_t*>(address) = ReadInteger(value, std::numeric_limits<std::int64_t>::min(),
                                                           std::numeric_limits<std::int64_t>::max(), context, pointer);
        return;
    // Integers are accepted for floating-point fields too, so 3 reads as 3.0.
    case TypeKind::Float:
        if (!value.is_number()) Expected(context, pointer, "a number", value);
        *static_cast<float*>(address) = value.get<float>();
        return;
    case TypeKind::Double:
        if (!value.is_number()) Expected(context, pointer, "a number", value);
        *static_cast<double*>(address) = value.get<double>();
        return;
    case TypeKind::String:
        if (!value.is_string()) Expected(context, pointer, "a string", value);
        *static_cast<std::string*>(address) = value.get<std::string>();
        return;
    case TypeKind::DateTime:
        // The type test must come first: get<std::string> on a non-string would throw the JSON
        // library's own exception instead of a ContentError with a pointer.
        if (!value.is_string() || !type.scalar.parseText(address, value.get<std::string>()))
            Expected(context, pointer, "a date-time such as \"2024-05-01T12:00:00\"", value);
        return;
    case TypeKind::Enum: ReadEnum(value, type, address, context, pointer); return;
    case TypeKind::Struct:
        if (value.is_array())
            ReadStructArray(value, type, address, context, pointer);
        else
            ReadFields(value, type, address, context, pointer);
        return;
    case TypeKind::Class: ReadFields(value, type, address, context, pointer); return;
    case TypeKind::List: {
        if (!value.is_array()) Expected(context, pointer, "an array", value);
        // A list is replaced, not merged: an empty array empties it. Each element is appended
        // first and then read in place at the address append returns.
        type.container.clear(address);
        for (std::size_t i = 0; i < value.size(); ++i)
            ReadValue(value[i], *type.element, type.container.append(address), context, JsonPointerAppend(pointer, i));
        return;
    }
    case TypeKind::Map:
        if (!value.is_object()) Expected(context, pointer, "an object", value);
        // Earlier entries are dropped here as well, and each JSON key becomes the map key.
        type.container.clear(address);
        for (const auto& [key, member] : value.items())
            ReadValue(member, *type.element, type.container.emplace(address, key), context,
                      JsonPointerAppend(pointer, key));
        return;
    case TypeKind::Ref: {
        if (value.is_null()) {
            type.pointer.set(address, nullptr);
            return;
        }
        if (!value.is_string()) Expected(context, pointer, "a reference (\"#id\", \"path\" or null)", value);
        // Without a resolver only null can be read as a reference. Calling the empty std::function
        // would throw std::bad_function_call.
        if (!context.resolveReference) Fail(context, pointer, "references are not allowed here");
        Reflected* target = context.resolveReference(value.get<std::string>(), *type.element, pointer);
        // A null result from the resolver skips this test and is stored as a null reference.
        if (target && !type.pointer.accepts(target))
            Fail(context, pointer, "expected a reference to " + type.element->name + ", found one to " + target->Type().name);
        type.pointer.set(address, target);
        return;
    }
    case TypeKind::Owned: ReadOwned(value, type, address, context, pointer); return;
    }
}

} // namespace Fernix::Platform
