/*
 * Turns the format's type codes into names, default values and comparable type descriptions. A
 * table ties each alternative of PrimitiveValue to its PrimitiveType, so the kind of a value is
 * found from the variant's index alone and is not stored beside it. The name functions answer for
 * out-of-range codes too, so they can serve in error messages, while building a DateTime or a
 * default value throws Error on bad input. TypeInfo values come from factories that fill the
 * fields their binary type uses, and describing or comparing them looks at those fields only.
 */
#include "platform/nrbf/NrbfTypes.h"

#include "platform/nrbf/NrbfError.h"

#include <array>

namespace Fernix::Platform::Nrbf {

namespace {

// Entry i is the kind of alternative i of PrimitiveValue. The position is not the wire code:
// Decimal sits at index 3 but has code 5, as code 4 is unused.
constexpr std::array kPrimitiveOrder = {
    PrimitiveType::Boolean, PrimitiveType::Byte,   PrimitiveType::Char,     PrimitiveType::Decimal,
    PrimitiveType::Double,  PrimitiveType::Int16,  PrimitiveType::Int32,    PrimitiveType::Int64,
    PrimitiveType::SByte,   PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
    PrimitiveType::UInt16,  PrimitiveType::UInt32, PrimitiveType::UInt64};

// Catches an alternative added on one side only. It compares counts, not order, so a reordering
// must be made in both lists by hand.
static_assert(kPrimitiveOrder.size() == std::variant_size_v<PrimitiveValue>);

} // namespace

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return "Boolean";
    case PrimitiveType::Byte:
        return "Byte";
    case PrimitiveType::Char:
        return "Char";
    case PrimitiveType::Decimal:
        return "Decimal";
    case PrimitiveType::Double:
        return "Double";
    case PrimitiveType::Int16:
        return "Int16";
    case PrimitiveType::Int32:
        return "Int32";
    case PrimitiveType::Int64:
        return "Int64";
    case PrimitiveType::SByte:
        return "SByte";
    case PrimitiveType::Single:
        return "Single";
    case PrimitiveType::TimeSpan:
        return "TimeSpan";
    case PrimitiveType::DateTime:
        return "DateTime";
    case PrimitiveType::UInt16:
        return "UInt16";
    case PrimitiveType::UInt32:
        return "UInt32";
    case PrimitiveType::UInt64:
        return "UInt64";
    }
    // Reached when a number outside the enumeration was cast to PrimitiveType.
    return "unknown primitive";
}

const char* BinaryTypeName(BinaryType type) {
    switch (type) {
    case BinaryType::Primitive:
        return "Primitive";
    case BinaryType::String:
        return "String";
    case BinaryType::Object:
        return "Object";
    case BinaryType::SystemClass:
        return "SystemClass";
    case BinaryType::Class:
        return "Class";
    case BinaryType::ObjectArray:
        return "ObjectArray";
    case BinaryType::StringArray:
        return "StringArray";
    case BinaryType::PrimitiveArray:
        return "PrimitiveArray";
    }
    return "unknown binary type";
}

// Packs ticks and kind into the raw form that Ticks() and Kind() take apart: tick 1 with Utc gives
// 0x4000000000000001.
DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    // kMaxTicks is below 2^62, so ticks that pass leave the two top bits clear for the kind.
    if (ticks < 0 || ticks > kMaxTicks)
        throw Error("DateTime ticks " + std::to_string(ticks) + " are outside 0.." +
                    std::to_string(kMaxTicks));
    return DateTime{static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62)};
}

// at() throws std::out_of_range for an index past the table, which includes the variant_npos of a
// valueless variant.
PrimitiveType PrimitiveTypeAt(std::size_t index) {
    return kPrimitiveOrder.at(index);
}

PrimitiveType TypeOf(const PrimitiveValue& value) {
    return PrimitiveTypeAt(value.index());
}

// Each literal has the exact type of its alternative, because that type selects the kind: a plain
// 0 would give Int32 whatever was asked for.
PrimitiveValue DefaultPrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return false;
    case PrimitiveType::Byte:
        return std::uint8_t{0};
    case PrimitiveType::Char:
        return char16_t{0};
    case PrimitiveType::Decimal:
        // Not Decimal{}, whose empty text is no number and fails IsDecimalText.
        return Decimal{"0"};
    case PrimitiveType::Double:
        return 0.0;
    case PrimitiveType::Int16:
        return std::int16_t{0};
    case PrimitiveType::Int32:
        return std::int32_t{0};
    case PrimitiveType::Int64:
        return std::int64_t{0};
    case PrimitiveType::SByte:
        return std::int8_t{0};
    case PrimitiveType::Single:
        return 0.0f;
    case PrimitiveType::TimeSpan:
        return TimeSpan{};
    case PrimitiveType::DateTime:
        return DateTime{};
    case PrimitiveType::UInt16:
        return std::uint16_t{0};
    case PrimitiveType::UInt32:
        return std::uint32_t{0};
    case PrimitiveType::UInt64:
        return std::uint64_t{0};
    }
    // Unlike the name functions this throws, as no value can stand for an unknown kind.
    throw Error("unknown primitive type " + std::to_string(static_cast<int>(type)));
}

TypeInfo TypeInfo::Primitive(PrimitiveType type) {
    return {BinaryType::Primitive, type, {}, {}};
}
TypeInfo TypeInfo::String() {
    // Int32 is only a filler here and in the other factories without a primitive kind; comparison
    // ignores it.
    return {BinaryType::String, PrimitiveType::Int32, {}, {}};
}
TypeInfo TypeInfo::Object() {
    return {BinaryType::Object, PrimitiveType::Int32, {}, {}};
}
TypeInfo TypeInfo::ObjectArray() {
    return {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}};
}
TypeInfo TypeInfo::StringArray() {
    return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}};
}
TypeInfo TypeInfo::PrimitiveArray(PrimitiveType type) {
    return {BinaryType::PrimitiveArray, type, {}, {}};
}

TypeInfo TypeInfo::SystemClass(std::string className) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(className), {}};
}

TypeInfo TypeInfo::Class(std::string className, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(className), std::move(library)};
}

std::string TypeInfo::Describe() const {
    std::string text = BinaryTypeName(binaryType);
    switch (binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        return text + ":" + PrimitiveTypeName(primitive);
    case BinaryType::SystemClass:
        return text + ":" + className;
    case BinaryType::Class:
        return text + ":" + className + " (" + library + ")";
    // String, Object, ObjectArray and StringArray carry no additional information, so the name
    // says it all.
    default:
        return text;
    }
}

// Fields the binary type does not use are skipped: two String types are equal even if their
// primitive fields differ, while two Class types need both the class name and the library to
// match.
bool operator==(const TypeInfo& a, const TypeInfo& b) {
    if (a.binaryType != b.binaryType) return false;
    switch (a.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        return a.primitive == b.primitive;
    case BinaryType::SystemClass:
        return a.className == b.className;
    case BinaryType::Class:
        return a.className == b.className && a.library == b.library;
    default:
        return true;
    }
}

} // namespace Fernix::Platform::Nrbf
